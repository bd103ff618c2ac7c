// The protocol client against the local table server over loopback TCP,
// the server running each scenario of tests/scenarios/ as a child process.

#include <gtest/gtest.h>

#include <fstream>
#include <netinet/in.h>
#include <sys/socket.h>

#include "framework/protocol/RoomRecords.h"
#include "platform/SharedServices.h"
#include "tests/framework/protocol/ProtocolTestSupport.h"
#include "tests/framework/protocol/TableServerProcess.h"
#include "tests/support/Deadline.h"
#include "tests/support/TempDir.h"

namespace {

using namespace protocol_test;

// The framework's reactions that matter here: a close request closes the
// link at once, and chat records are read as the framework reads them.
class LoopbackClient : public WakingClient {
public:
    explicit LoopbackClient(ProtocolClientOptions options) : WakingClient(std::move(options)) {}

    void CloseClient(int seconds) override
    {
        // The base still gets the requested seconds, but the connection ends now, without waiting
        // for them.
        WakingClient::CloseClient(seconds);
        CloseConnection();
    }
    void OnPacketChatMsg(const uint8_t* body, size_t length) override
    {
        InputStream in(body, length);
        ChatRecord chat;
        // A body the reader refuses throws here, so chats gains text only from records that were
        // read to the end.
        ReadChatRecord(in, chat);
        chats.emplace_back(chat.text);
    }
    // A constant, because the tests compare the client's frames byte for byte.
    void GetClientVersion(uint32_t& version) override { version = 120110329; }

    std::vector<std::string> chats;
};

// Gives each test its own directory, game and client. Run plays a scenario to its end and leaves
// the results in the client, the game and the transcript, where the test then compares them.
class LoopbackTest : public ::testing::Test {
protected:
    LoopbackTest()
    {
        ProtocolClientOptions options;
        options.handshakeTimeoutMs = 3000;
        client = std::make_unique<LoopbackClient>(std::move(options));
        client->game = &game;
    }

    // Runs one scenario to its end; answers the server's exit status.
    int Run(const std::string& scenario)
    {
        // The login values must agree with LoginWire: 16909060 is 0x01020304, the last number in
        // its record.
        TableServerProcess server(scenario, Transcript(), {"--login-text", "login-text", "--login-value", "16909060"});
        if (server.Port() <= 0)
            return -1;
        EXPECT_EQ(client->CreateLink(), 1);
        client->Connect(server.Port(), "127.0.0.1");
        const testing_support::Deadline deadline(60);
        while (server.Poll() < 0 && !deadline.Passed())
            Pump(10);
        // Whatever the server did last (a close) still reaches the client.
        for (int i = 0; i < 20; ++i)
            Pump(10);
        // Still below 0 if the deadline passed with the server running, so a hang fails the
        // callers' check for 0 just as a bad exit status does.
        return server.Poll();
    }

    // One turn of the client's loop: wait for input, dispatch what is queued, then give the
    // heartbeat its chance. A test waiting for the client has to keep calling this, since nothing
    // else in the fixture dispatches.
    void Pump(int ms)
    {
        client->WaitForInbound(ms);
        client->DispatchQueued();
        client->SendHeartbeat();
    }

    std::string Transcript() const { return dir.Path() + "/transcript.jsonl"; }

    // The client's frames as they went over the wire, from the transcript.
    std::vector<std::string> ClientWires() const
    {
        std::vector<std::string> wires;
        std::ifstream in(Transcript());
        for (std::string line; std::getline(in, line);) {
            // A plain text search, not a JSON parser: other spacing in the transcript would make
            // this skip the line.
            if (line.find("\"dir\": \"C>S\"") == std::string::npos)
                continue;
            // The 9 is the length of the key with its colon, space and opening quote, so the value
            // starts at once and runs to the next quote.
            const size_t at = line.find("\"wire\": \"") + 9;
            wires.push_back(line.substr(at, line.find('"', at) - at));
        }
        return wires;
    }

    // Matches a whole line at any position, so it says nothing about order or repeats.
    bool Printed(const std::string& line) const
    {
        return std::find(client->systemLines.begin(), client->systemLines.end(), line) != client->systemLines.end();
    }

    testing_support::TempDir dir;
    // Declared before client and so destroyed after it, because the client holds a pointer to it.
    RecordingGame game;
    std::unique_ptr<LoopbackClient> client;
};

// Builds the login frame the client is expected to send, as lower-case hex. The body is 32 bytes
// of zero-padded text and three 4-byte numbers, 44 bytes in all. The connection key has to be
// chosen before Frame is called, or the bytes would not match the client's.
std::string LoginWire()
{
    ServerCipher connection;
    connection.UseConnectionKey();
    Bytes text(32, 0);
    std::memcpy(text.data(), "login-text", 10);
    const Bytes wire = connection.Frame(CMDT_PLAYERCONNECT, Cat({text, U32(7), U32(42), U32(0x01020304)}));
    std::string hex;
    for (uint8_t b : wire) {
        static const char* d = "0123456789abcdef";
        hex += d[b >> 4];
        hex += d[b & 15];
    }
    return hex;
}

TEST_F(LoopbackTest, HandshakeLoginAndTextCommands)
{
    ASSERT_EQ(Run("login.scn"), 0);
    // Each wire begins with length and command, low byte first: 04000100 announces 4 body bytes
    // for command 1, 00000b00 an empty body for command 11, and 04007100 4 bytes for command 0x71.
    const std::vector<std::string> handshake = {"04000100dd9f01fd", "00000b00", "04007100b9d459fe", LoginWire(),
                                                "020002004068"};
    EXPECT_EQ(ClientWires(), handshake);
    EXPECT_EQ(client->systemLines, (std::vector<std::string>{"hello", "a", "x", "alive",
                                                             "【系统提示】与游戏服务器连接断开！"}));
    ASSERT_EQ(game.messages.size(), 1u);
    EXPECT_EQ(game.messages[0].subId, 0x201);
    EXPECT_EQ(game.messages[0].data, (Bytes{1, 2, 3}));
    // Seating: four players, the own player first, each record then its status.
    ASSERT_EQ(client->players.size(), 8u);
    EXPECT_EQ(client->players[0].nid, 42u);
    EXPECT_EQ(client->players[0].seat, 0);
    // With two entries for each player, index 6 is the fourth player's record (2 x 3).
    EXPECT_EQ(client->players[6].nid, 45u);
    EXPECT_EQ(client->connectStates, (std::vector<int>{kConnectStateConnected, kConnectStateClosed}));
}

TEST_F(LoopbackTest, ByteWiseDeliveryGivesTheSameSession)
{
    ASSERT_EQ(Run("bytewise.scn"), 0);
    // The same five frames as in the login test: how the server's bytes are cut must not change
    // what the client sends.
    EXPECT_EQ(ClientWires(), (std::vector<std::string>{"04000100dd9f01fd", "00000b00", "04007100b9d459fe",
                                                       LoginWire(), "020002004068"}));
    EXPECT_EQ(client->systemLines, (std::vector<std::string>{"hello", "alive", "【系统提示】与游戏服务器连接断开！"}));
    EXPECT_EQ(client->players.size(), 8u);
}

TEST_F(LoopbackTest, HostileFramesLeaveTheClientAlive)
{
    ASSERT_EQ(Run("hostile.scn"), 0);
    for (const char* line : {"two-1", "two-2", "alive-two-frames", "alive-empty", "alive-oversize", "alive-sizes",
                             "alive-fill", "alive-columns", "alive-chat", "alive-unknown", "alive"})
        EXPECT_TRUE(Printed(line)) << line;
    EXPECT_TRUE(game.messages.empty());                        // both bad sizes dropped
    EXPECT_TRUE(client->columnCounts.empty());                 // count 255 dropped
    EXPECT_EQ(client->chats, (std::vector<std::string>{std::string(245, 'c')}));  // the two-byte form only
    EXPECT_EQ(client->unknown, (std::vector<uint16_t>{12345}));
    // Closed and not Failed, as after an ordinary session: the bad frames did not count as a
    // failed connection.
    EXPECT_EQ(client->connectStates, (std::vector<int>{kConnectStateConnected, kConnectStateClosed}));
}

// Both lists are compared whole and in order, so an extra state or a second close request fails
// the case too.
struct EndingCase {
    const char* scenario;
    std::vector<int> connectStates;
    std::vector<int> closeRequests;
    const char* line;  // a system line that must have been printed, or null
};

TEST_F(LoopbackTest, HandshakesThatEnd)
{
    // Connected is reported before the handshake has succeeded, which is why a handshake that
    // fails gives two states.
    const std::vector<int> failed = {kConnectStateConnected, kConnectStateFailed};
    // A refused login stands apart: it asks to close with 0 instead of 10, and no state follows
    // Connected.
    const EndingCase cases[] = {
        {"refused_version.scn", failed, {10}, "【系统提示】连接游戏服务器失败！"},
        {"key20.scn", {kConnectStateConnected, kConnectStateClosed}, {10}, "alive"},
        {"key33.scn", failed, {10}, nullptr},
        {"version_must_update.scn", failed, {10}, "OnPrintErrorInfo(): OnPacketRespCheckClientVer(): SHOW_MESSAGE_MUSTUPDATE"},
        {"version_old_server.scn", failed, {10}, "OnPrintErrorInfo(): OnPacketRespCheckClientVer(): SHOW_MESSAGE_OLDSVR"},
        {"version_result5.scn", failed, {10}, nullptr},
        {"login_refused.scn", {kConnectStateConnected}, {0}, nullptr},
        {"login_empty.scn", failed, {10}, nullptr},
        {"peer_close.scn", {kConnectStateConnected, kConnectStateClosed}, {10}, "before-close"},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.scenario);
        ProtocolClientOptions options;
        options.handshakeTimeoutMs = 1500;
        // A new client for each case, so that states, requests and lines start empty. Unlike the
        // fixture's first client, it has no game.
        client = std::make_unique<LoopbackClient>(std::move(options));
        ASSERT_EQ(Run(c.scenario), 0);
        EXPECT_EQ(client->connectStates, c.connectStates);
        EXPECT_EQ(client->closeRequests, c.closeRequests);
        if (c.line) {
            EXPECT_TRUE(Printed(c.line));
        }
    }
}

// Logs in with the values of a launch block, read at the framework's offsets.
class LaunchClient : public WakingClient {
public:
    explicit LaunchClient(const uint8_t* block) : block_(block) {}
    void FillLoginRecord(LoginRecord& login) override
    {
        // Three 4-byte values lie back to back at 72, 76 and 80, and the text follows at 84.
        // Copying bytes avoids any demand on the block's alignment.
        std::memcpy(&login.loginValue, block_ + 72, 4);
        std::memcpy(&login.bid, block_ + 76, 4);
        std::memcpy(&login.nid, block_ + 80, 4);
        std::memcpy(login.loginText, block_ + 84, sizeof login.loginText);
    }

private:
    // Not owned: the block has to outlive the client, which reads it when it fills the login
    // record.
    const uint8_t* block_;
};

TEST_F(LoopbackTest, TheServersLaunchBlockLeadsTheClientIn)
{
    // The runtime directory is set to the test's own while the server starts, so that its launch
    // block goes there.
    setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
    TableServerProcess server("login.scn", Transcript(), {"--write-launch", "table-1", "--login-text", "from-block"});
    unsetenv("XDG_RUNTIME_DIR");
    ASSERT_GT(server.Port(), 0);
    // Find needs the same directory the server was given, or it would not see "table-1".
    setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
    platform::SharedServices services;
    const int handle = services.Find("table-1");
    // Unset before the assertions, because a failing ASSERT returns at once and would leave the
    // variable set for later tests.
    unsetenv("XDG_RUNTIME_DIR");
    ASSERT_GE(handle, 0);
    // Guards the reads at fixed offsets below: a block of another size ends the test here.
    ASSERT_EQ(services.Size(handle), platform::kLaunchBlockSize);
    const uint8_t* block = services.Data(handle);
    const std::string host(reinterpret_cast<const char*>(block + 8));
    // The port is stored as decimal text, not as a binary number.
    const int port = std::atoi(reinterpret_cast<const char*>(block + 40));
    EXPECT_EQ(host, "127.0.0.1");
    EXPECT_EQ(port, server.Port());

    // This test drives a client of its own, so it cannot use Run or Pump, and the loop below
    // repeats Pump's steps.
    LaunchClient launched(block);
    launched.CreateLink();
    launched.Connect(port, host.c_str());
    const testing_support::Deadline deadline(60);
    while (server.Poll() < 0 && !deadline.Passed()) {
        launched.WaitForInbound(10);
        launched.DispatchQueued();
        launched.SendHeartbeat();
    }
    EXPECT_EQ(server.Poll(), 0);  // the login the server checked came from the block
    EXPECT_EQ(launched.loginResults, (std::vector<uint8_t>{0}));
}

TEST_F(LoopbackTest, NothingListeningIsAFailedConnect)
{
    // A port that was just free and is closed again.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in address is still 0, so the system picks a free one, and getsockname then reads
    // which.
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t size = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);

    ASSERT_EQ(client->CreateLink(), 1);
    client->Connect(ntohs(address.sin_port), "127.0.0.1");
    // At most 200 turns of 10 ms, about 2 s, which is less than the fixture's handshake timeout of
    // 3 s.
    for (int i = 0; i < 200 && client->connectStates.empty(); ++i)
        Pump(10);
    // Failed alone, with no Connected before it: this is what tells a refused connection from a
    // failed handshake.
    EXPECT_EQ(client->connectStates, (std::vector<int>{kConnectStateFailed}));
    EXPECT_EQ(client->State(), kStateClosed);
}

}  // namespace
