/*
 * Drives a protocol client through its handshake, login, heartbeat, framing and closing without a
 * network. A ScriptedLink records what the client sends and injects what a server would send,
 * while ServerCipher enciphers and opens the server's side. Incoming bytes and link events are
 * queued first, and handlers run only when DispatchQueued is called, so tests can choose what is
 * waiting at that moment. Time comes from the nowMs field, and SendHeartbeat also drives the
 * handshake timeout. The server's key must change in step with the client's, or later frames would
 * not decipher.
 */
#include "framework/protocol/ProtocolClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <random>

#include "tests/framework/protocol/ProtocolTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace protocol_test;

std::string HexOf(const Bytes& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

class VersionGame : public RecordingGame {
public:
    void GetClientVersion(uint32_t& version) override { version = 120110329; }
};

// Members are public because the stall cases reach them through a ProtocolClientTest reference,
// which protected access would not allow from a derived test class.
class ProtocolClientTest : public ::testing::Test {
public:
    // Tests with several cases call this again to start over with a new client, a new link and the
    // default key. The clock, the game object and the log capture carry on, so time-outs must be
    // measured from the latest Connect.
    void SetUp() override
    {
        ProtocolClientOptions options;
        // Reads the field at every call, so a test moves time by adding to nowMs.
        options.clockMs = [this] { return nowMs; };
        // The fixture keeps only a raw pointer to the link it hands over and never deletes it. The
        // pointer is replaced when a later SetUp creates another link.
        options.createLink = [this](platform::NetLinkSink*) { return link = new ScriptedLink; };
        client = std::make_unique<RecordingClient>(std::move(options));
        client->game = &game;
        server.UseDefaultKey();
        ASSERT_EQ(client->CreateLink(), 1);
        ASSERT_EQ(client->Connect(5000, "localhost"), 1);
    }

    // Queues the bytes and handles them at once. Tests that need frames to wait in the queue call
    // link->Deliver directly.
    void Deliver(const Bytes& bytes)
    {
        link->Deliver(bytes);
        client->DispatchQueued();
    }

    // Brings the client to the state where it has asked for a key: the connect event makes it send
    // its encryption version, and the answer 1 makes it send the key request.
    void ConnectAndRequestKey()
    {
        link->Connected();
        client->DispatchQueued();
        Deliver(server.Frame(CMDT_ENCRYPTVER, U32(1)));
    }

    // Answers with a length byte n and n key bytes, of which those past the first 16 are zero. The
    // reply itself is enciphered under the default key, so the server may switch only after
    // building it, and it does so only for n = 16.
    void SendKey(uint8_t n)
    {
        Bytes key(n, 0);
        std::copy_n(kConnectionKey, std::min<size_t>(n, 16), key.begin());
        Deliver(server.Frame(CMDT_RESPKEY, Cat({{n}, key})));
        if (n == 16)
            server.UseConnectionKey();
    }

    // Walks the full handshake in the order the client's states require. The two replies after the
    // key go out under the connection key, and result 0 in each moves the client on.
    void LogIn()
    {
        ConnectAndRequestKey();
        SendKey(16);
        Deliver(server.Frame(CMDT_RESPCHECKCLIENTVER, Cat({{0}, U32(0)})));
        Deliver(server.Frame(CMDT_RESP_PLAYERCONNECT, {0}));
        ASSERT_EQ(client->State(), kStateLoggedIn);
    }

    std::vector<uint16_t> SentCommands() const
    {
        std::vector<uint16_t> out;
        for (const auto& s : link->sent)
            out.push_back(s.command);
        return out;
    }

    // The frame as it went out, header and enciphered body.
    Bytes Wire(size_t i) const
    {
        const auto& s = link->sent.at(i);
        // Both header fields are 16-bit and little-endian, and the length counts the body without
        // the 4 header bytes.
        return Cat({U16(static_cast<uint16_t>(s.body.size())), U16(s.command), s.body});
    }

    // Starts away from zero so that times counted from the clock's origin stand out: 5,000,000 ms
    // would be minute 83, while the first heartbeat has to report 0.
    int64_t nowMs = 5'000'000;
    ScriptedLink* link = nullptr;
    VersionGame game;
    std::unique_ptr<RecordingClient> client;
    ServerCipher server;
    testing_support::LogCapture log;
};

TEST_F(ProtocolClientTest, HandshakeSendsKnownFramesUnderEachKey)
{
    LogIn();
    client->SendHeartbeat();
    ASSERT_EQ(SentCommands(), (std::vector<uint16_t>{CMDT_ENCRYPTVER, CMDT_REQKEY, CMDT_CHECKCLIENTVER,
                                                     CMDT_PLAYERCONNECT, CMDT_CHECKACT}));
    // Reads as length 4, command 1 and four enciphered bytes. The key request below it has length
    // 0 and command 11 (0b00), so it ends after the header.
    EXPECT_EQ(HexOf(Wire(0)), "04000100dd9f01fd");
    EXPECT_EQ(HexOf(Wire(1)), "00000b00");
    EXPECT_EQ(HexOf(Wire(2)), "04007100b9d459fe");
    EXPECT_EQ(HexOf(Wire(4)), "020002004068");

    ServerCipher connection;
    connection.UseConnectionKey();
    Bytes login = connection.Open(link->sent[3].body);
    // A 32-byte text field is followed by three 32-bit numbers, 12 bytes, which makes 44.
    ASSERT_EQ(login.size(), 44u);
    EXPECT_EQ(std::string(login.begin(), login.begin() + 10), "login-text");
    EXPECT_EQ(Bytes(login.begin() + 32, login.end()), Cat({U32(7), U32(42), U32(0x01020304)}));
    EXPECT_EQ(client->connectStates, (std::vector<int>{kConnectStateConnected}));
    EXPECT_EQ(client->loginResults, (std::vector<uint8_t>{0}));
}

TEST_F(ProtocolClientTest, HeartbeatFirstAfterLoginThenEverySixtyOneSeconds)
{
    LogIn();
    ServerCipher connection;
    connection.UseConnectionKey();
    // Opens every heartbeat sent so far and returns the minute counts, which travel as 16-bit
    // little-endian numbers.
    auto heartbeats = [&] {
        std::vector<uint16_t> minutes;
        for (const auto& s : link->sent)
            if (s.command == CMDT_CHECKACT) {
                const Bytes b = connection.Open(s.body);
                minutes.push_back(static_cast<uint16_t>(b[0] | b[1] << 8));
            }
        return minutes;
    };
    client->SendHeartbeat();
    client->SendHeartbeat();
    EXPECT_EQ(heartbeats(), (std::vector<uint16_t>{0}));
    // After 60 s no heartbeat is due yet; the extra second below makes it 61 s, and 61 / 60 gives
    // minute 1. Another 61 s makes 122 s, which gives minute 2.
    nowMs += 60'000;
    client->SendHeartbeat();
    EXPECT_EQ(heartbeats().size(), 1u);
    nowMs += 1'000;
    client->SendHeartbeat();
    nowMs += 61'000;
    client->SendHeartbeat();
    EXPECT_EQ(heartbeats(), (std::vector<uint16_t>{0, 1, 2}));
    // The 64-bit clock carries on past the 32-bit tick count's wrap.
    nowMs += int64_t{1} << 32;
    client->SendHeartbeat();
    EXPECT_EQ(heartbeats().size(), 4u);
    // 2^32 ms is 4294967 whole seconds; with the 122 s before it that is 4295089 s, or minute
    // 71584. The 16-bit field keeps 71584 - 65536 = 6048.
    EXPECT_EQ(heartbeats().back(), static_cast<uint16_t>(((int64_t{1} << 32) / 1000 + 122) / 60));

    // After the leave no heartbeat goes out.
    EXPECT_EQ(client->Leave(), 1);
    EXPECT_EQ(link->sent.back().command, CMDT_PLAYERLEAVE);
    EXPECT_TRUE(link->sent.back().body.empty());
    EXPECT_EQ(client->State(), kStateLeaveSent);
    nowMs += 120'000;
    client->SendHeartbeat();
    EXPECT_EQ(heartbeats().size(), 4u);
}

// One way to leave the handshake waiting. The steps get the fixture as an argument because the
// table is built before SetUp makes the client they act on.
struct StallCase {
    const char* name;
    std::function<void(ProtocolClientTest&)> run;
    ConnectionState stateAfter;
    const char* errorLine;  // expected OnPrintErrorInfo line, or null
};

TEST_F(ProtocolClientTest, StalledHandshakesEndInTheTimeoutAsAFailedConnect)
{
    // Each case leaves the handshake waiting; 30 s after Connect it fails.
    const StallCase cases[] = {
        {"key n = 33", [](ProtocolClientTest& t) { t.ConnectAndRequestKey(); t.SendKey(33); }, kStateKeyRequested,
         nullptr},
        {"result 2",
         [](ProtocolClientTest& t) {
             t.ConnectAndRequestKey();
             t.SendKey(16);
             // Results 2 and 3 come with a message block behind the number. The client prints an
             // error line for them but stays in the version state.
             const Bytes msg = Cat({{0}, Short("t"), Short("m"), U32(0), {0}, U32(0), Short(""), {0}});
             t.Deliver(t.server.Frame(CMDT_RESPCHECKCLIENTVER, Cat({{2}, U32(0), msg})));
         },
         kStateVersionSent, "OnPrintErrorInfo(): OnPacketRespCheckClientVer(): SHOW_MESSAGE_MUSTUPDATE"},
        {"result 3",
         [](ProtocolClientTest& t) {
             t.ConnectAndRequestKey();
             t.SendKey(16);
             const Bytes msg = Cat({{0}, Short(""), Short(""), U32(0), {0}, U32(0), Short(""), {0}});
             t.Deliver(t.server.Frame(CMDT_RESPCHECKCLIENTVER, Cat({{3}, U32(0), msg})));
         },
         kStateVersionSent, "OnPrintErrorInfo(): OnPacketRespCheckClientVer(): SHOW_MESSAGE_OLDSVR"},
        {"result 5",
         [](ProtocolClientTest& t) {
             t.ConnectAndRequestKey();
             t.SendKey(16);
             t.Deliver(t.server.Frame(CMDT_RESPCHECKCLIENTVER, Cat({{5}, U32(0)})));
         },
         kStateVersionSent, nullptr},
        {"empty login reply",
         [](ProtocolClientTest& t) {
             t.ConnectAndRequestKey();
             t.SendKey(16);
             t.Deliver(t.server.Frame(CMDT_RESPCHECKCLIENTVER, Cat({{0}, U32(0)})));
             // The body lacks even the result byte, so the client neither logs in nor reports a
             // login result.
             t.Deliver(t.server.Frame(CMDT_RESP_PLAYERCONNECT, {}));
         },
         kStateLoginSent, nullptr},
    };
    for (const StallCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.run(*this);
        // Taken before the clock moves, to show that neither the waiting nor the time-out sends a
        // frame.
        const size_t sent = link->sent.size();
        EXPECT_EQ(client->State(), c.stateAfter);
        // A null line skips this check; it does not assert that nothing was printed.
        if (c.errorLine) {
            EXPECT_EQ(client->systemLines, (std::vector<std::string>{c.errorLine}));
        }
        // The limit is inclusive: at 29,999 ms the state still stands, and at exactly 30,000 ms
        // the next SendHeartbeat call closes the connection.
        nowMs += 29'999;
        client->SendHeartbeat();
        EXPECT_EQ(client->State(), c.stateAfter);
        nowMs += 1;
        client->SendHeartbeat();
        EXPECT_EQ(client->State(), kStateClosed);
        EXPECT_EQ(client->connectStates, (std::vector<int>{kConnectStateConnected, kConnectStateFailed}));
        EXPECT_EQ(link->sent.size(), sent);
        EXPECT_EQ(client->closeRequests, (std::vector<int>{10}));
    }
}

TEST_F(ProtocolClientTest, HandshakeAnswersThatEndOrBendIt)
{
    // A refused encryption version is a failed connect, at once.
    link->Connected();
    client->DispatchQueued();
    Deliver(server.Frame(CMDT_ENCRYPTVER, U32(2)));
    EXPECT_EQ(client->State(), kStateClosed);
    EXPECT_EQ(client->connectStates, (std::vector<int>{kConnectStateConnected, kConnectStateFailed}));
    EXPECT_EQ(link->closes, 1);

    // A 20-byte key keeps the default key and the handshake goes on.
    SetUp();
    ConnectAndRequestKey();
    SendKey(20);
    ASSERT_EQ(client->State(), kStateVersionSent);
    // The server side still holds the default key here, because SendKey switches only for 16
    // bytes. Opening the version frame with it proves that the client kept that key too.
    EXPECT_EQ(server.Open(link->sent.back().body), U32(120110329));

    // Login result 7: reported, the state stays, the client closes at once.
    SetUp();
    ConnectAndRequestKey();
    SendKey(16);
    Deliver(server.Frame(CMDT_RESPCHECKCLIENTVER, Cat({{0}, U32(0)})));
    Deliver(server.Frame(CMDT_RESP_PLAYERCONNECT, {7}));
    EXPECT_EQ(client->State(), kStateLoginSent);
    EXPECT_EQ(client->loginResults, (std::vector<uint8_t>{7}));
    // A refused login asks for a close with 0, where a failed or lost connection asks with 10.
    EXPECT_EQ(client->closeRequests, (std::vector<int>{0}));
}

TEST_F(ProtocolClientTest, VersionResultsZeroAndOneGoOnToTheLogin)
{
    struct VersionCase {
        uint8_t result;
        ConnectionState stateAfter;
        bool loginSent;
    };
    const VersionCase cases[] = {{0, kStateLoginSent, true}, {1, kStateLoginSent, true}, {2, kStateVersionSent, false}};
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        SetUp();
        ConnectAndRequestKey();
        SendKey(16);
        // The block is sent with every result, so result 0 must also tolerate extra bytes behind
        // its number; LogIn covers the reply without them.
        const Bytes msg = Cat({{0}, Short(""), Short(""), U32(0), {0}, U32(0), Short(""), {0}});
        Deliver(server.Frame(CMDT_RESPCHECKCLIENTVER, Cat({{c.result}, U32(0), msg})));
        EXPECT_EQ(client->State(), c.stateAfter);
        EXPECT_EQ(SentCommands().back() == CMDT_PLAYERCONNECT, c.loginSent);
    }
}

TEST_F(ProtocolClientTest, AReconnectDropsWhatTheOldConnectionStillQueues)
{
    LogIn();
    const size_t closes = link->closes;
    // The same link object serves the new connection, so the old one has to be closed first, which
    // the close counter shows.
    ASSERT_EQ(client->Connect(5000, "localhost"), 1);
    EXPECT_EQ(link->closes, closes + 1);
    // The old connection's last line and its close arrive before the new
    // connection's first callback.
    link->Deliver(server.Stream(0, Text("CO=>stale")));
    link->PeerClosed();
    link->Connected();
    // One drain sees the stale line, the old close and the new connect together. Only the connect
    // may take effect: a stale close would otherwise shut the new connection.
    client->DispatchQueued();
    EXPECT_TRUE(client->systemLines.empty());
    EXPECT_EQ(client->connectStates, (std::vector<int>{kConnectStateConnected, kConnectStateConnected}));
    EXPECT_EQ(client->State(), kStateEncryptSent);
    EXPECT_EQ(link->closes, closes + 1);
}

TEST_F(ProtocolClientTest, RepliesCountOnlyInTheirState)
{
    LogIn();
    const size_t sent = link->sent.size();
    // A second key under the connection key would switch keys; it is dropped,
    // and so are the other handshake replies after login.
    Deliver(server.Frame(CMDT_RESPKEY, Cat({{16}, Text("fedcba9876543210")})));
    // During the handshake this answer would be a failed connect; once logged in it must change
    // nothing.
    Deliver(server.Frame(CMDT_ENCRYPTVER, U32(2)));
    Deliver(server.Frame(CMDT_RESPCHECKCLIENTVER, Cat({{0}, U32(0)})));
    Deliver(server.Frame(CMDT_RESP_PLAYERCONNECT, {9}));
    EXPECT_EQ(client->State(), kStateLoggedIn);
    EXPECT_EQ(link->sent.size(), sent);
    EXPECT_EQ(client->loginResults, (std::vector<uint8_t>{0}));
    EXPECT_TRUE(log.Has("CMDT_RESPKEY in state 5 dropped"));
    // This line is enciphered under the original connection key, so its arrival shows that the
    // dropped key reply did not replace that key.
    Deliver(server.Stream(0, Text("CO=>alive")));
    EXPECT_EQ(client->systemLines, (std::vector<std::string>{"alive"}));
}

TEST_F(ProtocolClientTest, AnyByteSplitDispatchesTheSame)
{
    LogIn();
    Bytes stream;
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) {
        const std::string line = "line" + std::to_string(i) + std::string(static_cast<size_t>(i * 7), 'x');
        stream = Cat({stream, server.Stream(0, Text("CO=>" + line))});
        expected.push_back(line);
    }
    // An empty frame in the middle adds no line, but its bare 4-byte header still has to be framed
    // correctly.
    stream = Cat({stream, server.Frame(CMDT_CHECKACT, {}), server.Stream(0, Text("CO=>end"))});
    expected.push_back("end");

    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(20);
    for (int round = 0; round < 20; ++round) {
        // The same enciphered bytes are replayed in each round. That works because frames are
        // deciphered independently, with no state running on from one to the next.
        client->systemLines.clear();
        size_t at = 0;
        while (at < stream.size()) {
            // Pieces are 0 to 96 bytes long, so headers get cut as well and some deliveries are
            // empty.
            const size_t n = std::min(stream.size() - at, static_cast<size_t>(random() % 97));
            link->Deliver(Bytes(stream.begin() + static_cast<long>(at), stream.begin() + static_cast<long>(at + n)));
            // Draining after about a third of the pieces lets complete frames pile up while
            // another is still partly received.
            if (random() % 3 == 0)
                client->DispatchQueued();
            at += n;
        }
        client->DispatchQueued();
        ASSERT_EQ(client->systemLines, expected) << "round " << round;
    }
}

TEST_F(ProtocolClientTest, FramingSurvivesOddLengths)
{
    LogIn();
    // L = 0 is a frame with an empty body; an oversize body is skipped whole
    // as it arrives, with one log line, and the frames behind it still count.
    Bytes oversize = Cat({U16(20000), U16(11200), Bytes(20000, 0x5A)});
    // The first four bytes are length 0 and command 0x3039, which is 12345. The oversize body is
    // plain filler, since a skipped body is never handled.
    Deliver(Cat({Bytes{0, 0, 0x39, 0x30}, oversize, server.Stream(0, Text("CO=>alive"))}));
    EXPECT_EQ(client->unknown, (std::vector<uint16_t>{12345}));
    EXPECT_EQ(client->systemLines, (std::vector<std::string>{"alive"}));
    EXPECT_TRUE(log.Has("frame of 20000 bytes (command 11200) is over the 16384-byte limit; skipped"));

    // The largest body that is kept, 16384 bytes, still arrives.
    client->systemLines.clear();
    Bytes big = Text("CO=>big");
    big.resize(3072, 0);
    // Two 16-bit fields and 3072 text bytes make 3076; 13308 padding bytes bring the body to
    // 16384, and the header makes 16388. The padding must not reach the handler's text.
    Bytes largest = server.Frame(11200, Cat({U16(0), U16(3072), big, Bytes(16384 - 3076, 0)}));
    ASSERT_EQ(largest.size(), 16388u);
    Deliver(largest);
    EXPECT_EQ(client->systemLines, (std::vector<std::string>{"big"}));
}

TEST_F(ProtocolClientTest, CloseIsAppliedAfterTheFramesBeforeIt)
{
    LogIn();
    // Both frames and the close are waiting before the drain starts, so the lines must come out
    // first and the disconnect line last.
    link->Deliver(Cat({server.Stream(0, Text("CO=>one")), server.Stream(0, Text("CO=>two"))}));
    link->PeerClosed();
    client->DispatchQueued();
    EXPECT_EQ(client->systemLines,
              (std::vector<std::string>{"one", "two", "【系统提示】与游戏服务器连接断开！"}));
    EXPECT_EQ(client->connectStates.back(), kConnectStateClosed);
    EXPECT_EQ(client->State(), kStateClosed);

    // After the close, packets are dropped without deciphering.
    Deliver(server.Stream(0, Text("CO=>late")));
    EXPECT_EQ(client->systemLines.size(), 3u);
}

TEST_F(ProtocolClientTest, ALinkGivingUpOnUnreadSendsClosesWithTheDisconnectLine)
{
    // The link is told the send limits of the settings (defaults here).
    EXPECT_EQ(262144u, link->queueBytes);
    EXPECT_EQ(30000, link->stallMs);
    struct Case {
        int code;
        const char* logged;
    };
    const Case cases[] = {
        {ENOBUFS, "the server does not read: over 262144 bytes wait to be sent; the connection is closed"},
        {ETIMEDOUT, "the server does not read: nothing sent for 30 s; the connection is closed"},
    };
    for (const Case& c : cases) {
        SetUp();
        LogIn();
        // The error code given with the close selects the logged reason. What the player sees is
        // the same disconnect line in both cases.
        link->PeerClosed(c.code);
        client->DispatchQueued();
        EXPECT_TRUE(log.Has(c.logged)) << c.code;
        EXPECT_EQ(client->systemLines.back(), "【系统提示】与游戏服务器连接断开！");
        EXPECT_EQ(client->closeRequests, (std::vector<int>{10}));
        EXPECT_EQ(client->State(), kStateClosed);
    }
}

TEST_F(ProtocolClientTest, AHandlerClosingTheLinkEndsTheDrain)
{
    // Closes the connection from inside a frame handler, while later frames are still waiting in
    // the queue being drained.
    class ClosingGame : public RecordingGame {
    public:
        int OnGameStream(uint16_t subId, const uint8_t* data, uint16_t size) override
        {
            RecordingGame::OnGameStream(subId, data, size);
            owner->CloseConnection();
            return 1;
        }
        RecordingClient* owner = nullptr;
    } closing;
    closing.owner = client.get();
    LogIn();
    // Swapped in only after the login, so the handshake runs against the ordinary game object.
    client->game = &closing;
    link->Deliver(Cat({server.Stream(0x201, {1}), server.Stream(0x202, {2}), server.Stream(0, Text("CO=>x"))}));
    client->DispatchQueued();
    ASSERT_EQ(closing.messages.size(), 1u);
    EXPECT_EQ(closing.messages[0].subId, 0x201);
    EXPECT_TRUE(client->systemLines.empty());
    EXPECT_EQ(client->State(), kStateClosed);
    EXPECT_EQ(client->connectStates.size(), 1u);  // a close of our own is not reported
}

TEST_F(ProtocolClientTest, AFullQueueClosesTheLink)
{
    LogIn();
    const Bytes frame = server.Frame(CMDT_CHECKACT, {});
    Bytes many;
    // Exactly the limit is queued without a drain, and the link must stay open; one more frame is
    // what closes it.
    for (size_t i = 0; i < InboundQueue::kMaxFrames; ++i)
        many.insert(many.end(), frame.begin(), frame.end());
    link->Deliver(many);
    EXPECT_EQ(link->closes, 0);
    link->Deliver(server.Stream(0, Text("CO=>over")));
    EXPECT_EQ(link->closes, 1);
    EXPECT_TRUE(log.Has("4096 frames wait unhandled; the connection is closed"));
    client->DispatchQueued();
    EXPECT_EQ(client->connectStates.back(), kConnectStateClosed);
    // The frame that overflowed the queue is lost, so its text does not appear before the
    // disconnect line.
    EXPECT_EQ(client->systemLines, (std::vector<std::string>{"【系统提示】与游戏服务器连接断开！"}));
}

TEST_F(ProtocolClientTest, AFailedConnectIsReportedOnce)
{
    // A non-zero code reports a connect that failed, so no handshake begins.
    link->Connected(111);
    client->DispatchQueued();
    EXPECT_EQ(client->connectStates, (std::vector<int>{kConnectStateFailed}));
    EXPECT_EQ(client->systemLines, (std::vector<std::string>{"【系统提示】连接游戏服务器失败！"}));
    EXPECT_EQ(client->closeRequests, (std::vector<int>{10}));
    // The handshake timer stopped with it.
    nowMs += 60'000;
    client->SendHeartbeat();
    EXPECT_EQ(client->connectStates.size(), 1u);
}

TEST(ProtocolSettingsTest, HandshakeTimeoutSetting)
{
    struct Case {
        const char* text;
        int64_t ms;
    };
    // Whole seconds from 1 to 3600 are accepted. An empty text, a value outside that range or
    // trailing characters fall back to 30 s.
    const Case cases[] = {{"", 30000},   {"1", 1000},     {"3600", 3600000}, {"0", 30000},
                          {"3601", 30000}, {"5x", 30000}, {"-4", 30000}};
    for (const Case& c : cases) {
        setenv("VM_HANDSHAKE_TIMEOUT", c.text, 1);
        EXPECT_EQ(ReadHandshakeTimeoutMs(), c.ms) << c.text;
    }
    unsetenv("VM_HANDSHAKE_TIMEOUT");
}

TEST(ProtocolSettingsTest, SendTimeoutAndQueueLimitSettings)
{
    struct Case {
        const char* text;
        int64_t timeoutMs;
        size_t queueBytes;
    };
    // Each text is given to both settings, whose ranges do not overlap: 1 to 3600 seconds and 4096
    // to 67108864 bytes. So 4096 sets the queue limit but leaves the timeout at its default. A
    // number too large for 64 bits also gives the defaults.
    const Case cases[] = {
        {"", 30000, 262144},          {"1", 1000, 262144},           {"0", 30000, 262144},
        {"3600", 3600000, 262144},    {"3601", 30000, 262144},       {"4095", 30000, 262144},
        {"4096", 30000, 4096},        {"67108864", 30000, 67108864}, {"67108865", 30000, 262144},
        {"99999999999999999999", 30000, 262144}, {"12k", 30000, 262144}, {"-5", 30000, 262144},
    };
    for (const Case& c : cases) {
        setenv("VM_SEND_TIMEOUT", c.text, 1);
        setenv("VM_SEND_QUEUE_LIMIT", c.text, 1);
        EXPECT_EQ(c.timeoutMs, ReadSendTimeoutMs()) << c.text;
        EXPECT_EQ(c.queueBytes, ReadSendQueueLimit()) << c.text;
    }
    unsetenv("VM_SEND_TIMEOUT");
    unsetenv("VM_SEND_QUEUE_LIMIT");
}

TEST_F(ProtocolClientTest, TraceNamesFramesWithoutBodies)
{
    setenv("VM_TRACE_PROTOCOL", "1", 1);
    // The variable must be set before the client is created again, and tracing stays on after it
    // is unset, so the choice is made during set-up.
    SetUp();
    unsetenv("VM_TRACE_PROTOCOL");
    LogIn();
    Deliver(server.Stream(0, Text("CO=>secret-text")));
    // The 15 characters of text and the two 16-bit fields in front of them make 19 bytes.
    EXPECT_TRUE(log.Has("received [TRY]Protocol::V10::Game::GameClient::CMDT_GAME_TOCLIENT (19 bytes)"));
    EXPECT_TRUE(log.Has("sent CMDT_PLAYERCONNECT (44 bytes)"));
    EXPECT_FALSE(log.Has("secret-text"));
    EXPECT_FALSE(log.Has("login-text"));
}

}  // namespace
