/*
 * Runs the client's side of a game server connection, from connecting through a stepwise handshake
 * to login, heartbeats and command dispatch. The reader thread cuts received bytes into frames and
 * puts them, with connect and close events, in queue_; DispatchQueued takes them out on the UI
 * thread, where OnPacket deciphers a body and picks its handler. A handshake handler that accepts
 * its reply sends the next request, if there is one, and moves state_ on. Queued items carry a
 * generation number, and Shutdown raises the current one, so what an old connection left behind is
 * skipped. CreateLink has to succeed before Connect can start anything.
 */
#include "framework/protocol/ProtocolClient.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/LogFile.h"
#include "engine/Settings.h"
#include "framework/protocol/SystemText.h"
#include "platform/Clock.h"
#include "table/client/InputStream.h"

namespace {

void StoreU16(uint8_t* at, uint16_t v)
{
    // Low byte first, the order in which SendFrame reads the command back: 3076 (0x0C04) is stored
    // as 04 0C.
    at[0] = static_cast<uint8_t>(v);
    at[1] = static_cast<uint8_t>(v >> 8);
}

// The handshake reply each state waits for; replies in any other state are
// dropped, so a stray or replayed reply cannot move the handshake or change
// the key.
ConnectionState StateForReply(uint16_t command)
{
    // kStateClosed doubles as the answer for a command that is no handshake reply. That is
    // unambiguous because OnPacket has already returned when the client is in that state.
    switch (command) {
    case CMDT_ENCRYPTVER: return kStateEncryptSent;
    case CMDT_RESPKEY: return kStateKeyRequested;
    case CMDT_RESPCHECKCLIENTVER: return kStateVersionSent;
    case CMDT_RESP_PLAYERCONNECT: return kStateLoginSent;
    default: return kStateClosed;
    }
}

} // namespace

namespace {

// A whole number setting within [low, high], else the fallback.
long long ReadRangeSetting(const char* envName, const char* iniKey, long long low, long long high,
                           long long fallback)
{
    const std::string text = ReadSetting(envName, iniKey);
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // reject a good value.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // The whole text has to be the number: "45" gives 45, while "45s" stops at the s and takes the
    // fallback. An empty text needs its own test, since end then points at the terminator just as
    // it does after a full match.
    if (text.empty() || *end != '\0' || errno != 0 || value < low || value > high)
        return fallback;
    return value;
}

} // namespace

int64_t ReadHandshakeTimeoutMs()
{
    // Range and fallback are in seconds and are scaled together, so "45" gives 45000 and a
    // rejected text 30000.
    return ReadRangeSetting("VM_HANDSHAKE_TIMEOUT", "HandshakeTimeout", 1, 3600, 30) * 1000;
}

int64_t ReadSendTimeoutMs()
{
    // The platform default is in milliseconds; it is divided first because the multiplication
    // applies to the fallback as well.
    return ReadRangeSetting("VM_SEND_TIMEOUT", "SendTimeout", 1, 3600, platform::kDefaultSendStallMs / 1000) * 1000;
}

size_t ReadSendQueueLimit()
{
    return static_cast<size_t>(ReadRangeSetting("VM_SEND_QUEUE_LIMIT", "SendQueueLimit", 4096, 64 << 20,
                                                platform::kDefaultSendQueueBytes));
}

// Queues the frames the splitter cuts; stops when the queue is full.
class ProtocolClient::Splitter final : public FrameSplitter::Sink {
public:
    explicit Splitter(ProtocolClient& client) : client_(client) {}

    bool OnFrame(uint16_t command, const uint8_t* body, uint16_t length) override
    {
        // The tag is the generation this connection began with, not the current one, so a frame
        // that arrives after a Shutdown is recognised as stale in DispatchQueued.
        if (!client_.queue_.PushFrame(client_.readerGeneration_, command, body, length)) {
            overflow = true;
            return false;
        }
        queued = true;
        return true;
    }

    // Sets neither flag: the frame is logged and passed over, and the connection goes on.
    void OnOversizeFrame(uint16_t command, uint16_t length) override
    {
        WriteLog(kLogToFile, "ProtocolClient => frame of %u bytes (command %u) is over the %zu-byte limit; skipped",
                 static_cast<unsigned>(length), static_cast<unsigned>(command), FrameSplitter::kMaxBody);
    }

    // Both flags cover one OnReceive call, which makes a new sink: queued asks for a wake-up,
    // overflow closes the connection.
    bool queued = false;
    bool overflow = false;

private:
    ProtocolClient& client_;
};

ProtocolClient::ProtocolClient(const PacketCipherSettings& cipherSettings, ProtocolClientOptions options)
    : cipher_(cipherSettings), options_(std::move(options))
{
    if (options_.handshakeTimeoutMs <= 0)
        options_.handshakeTimeoutMs = ReadHandshakeTimeoutMs();
    // Any non-empty value turns tracing on, even "0". It is read once, so a later change does not
    // reach this object.
    const char* trace = std::getenv("VM_TRACE_PROTOCOL");
    trace_ = trace != nullptr && trace[0] != '\0';
}

ProtocolClient::~ProtocolClient()
{
    state_ = kStateClosed;
    // The reader thread has to be gone before the queue is cleared, since its callbacks still push
    // into it.
    ReleaseLink();
    queue_.Clear();
    cipher_.Reset();
}

void ProtocolClient::ReleaseLink()
{
    // A second call does nothing, so a derived destructor can release the link early and the
    // destructor here can still call this.
    if (link_ == nullptr)
        return;
    link_->Release();  // joins the reader thread: no callback after this
    std::lock_guard guard(sendLock_);
    link_ = nullptr;
}

int64_t ProtocolClient::NowMs() const
{
    return options_.clockMs ? options_.clockMs() : platform::MonotonicNanos() / 1000000;
}

int ProtocolClient::CreateLink()
{
    // An existing link is kept and answers 1 again; the send limits are applied only when a link
    // is made.
    if (link_ == nullptr) {
        link_ = options_.createLink ? options_.createLink(this)
                                    : platform::NetLinkInterface(this, platform::kNetLinkVersion, 0);
        if (link_ != nullptr)
            link_->SetSendLimits(ReadSendQueueLimit(), ReadSendTimeoutMs());
    }
    return link_ != nullptr ? 1 : 0;
}

// Answers 0 only without a link. When link_->Connect refuses at once the answer is still 1, and a
// queued ConnectFailed reports it through DispatchQueued, like a failure that comes later.
int ProtocolClient::Connect(int port, const char* host)
{
    if (link_ == nullptr)
        return 0;
    // An earlier attempt that is still connecting is in state 0, which is why handshakeRunning_ is
    // tested as well.
    if (state_ != kStateClosed || handshakeRunning_)
        Shutdown();
    // Generation and deadline are set before link_->Connect, because OnConnect may run on the
    // reader thread before that call returns, and it copies connectGeneration_.
    connectGeneration_ = generation_.load();
    handshakeRunning_ = true;
    handshakeDeadlineMs_ = NowMs() + options_.handshakeTimeoutMs;
    link_->SetSink(this);
    if (!link_->Connect(port, host)) {
        WriteLog(kLogToFile, "ProtocolClient => cannot connect to port %d of \"%s\"", port, host ? host : "");
        queue_.PushEvent(generation_, InboundQueue::Kind::ConnectFailed, 0);
        OnInboundQueued();
    }
    return 1;
}

void ProtocolClient::CloseConnection()
{
    Shutdown();
}

// Raises the generation before clearing, so an item the reader thread pushes between Clear and
// Close is already out of date: when the generation goes from 4 to 5, a late frame tagged 4 is
// popped and skipped. The link object is kept for the next Connect, and reporting is left to the
// caller.
void ProtocolClient::Shutdown()
{
    ++generation_;  // whatever the old connection still queues is stale
    queue_.Clear();
    cipher_.ResetKey();
    if (link_ != nullptr)
        link_->Close();
    state_ = kStateClosed;
    handshakeRunning_ = false;
}

// --- Reader thread ---

void ProtocolClient::OnConnect(platform::NetLink*, int error)
{
    // The first callback of a connection: it starts a fresh frame stream.
    readerGeneration_ = connectGeneration_;
    // Without the reset, half a frame left by the previous connection would be taken as the start
    // of this stream.
    splitter_.Reset();
    queue_.PushEvent(readerGeneration_, error == 0 ? InboundQueue::Kind::Connected : InboundQueue::Kind::ConnectFailed,
                     error);
    OnInboundQueued();
}

void ProtocolClient::OnClose(platform::NetLink*, int code)
{
    // Called on the reader thread, like OnReceive, so the splitter is ours.
    if (splitter_.Pending() != 0)
        WriteLog(kLogToFile, "ProtocolClient => the connection closed inside a frame; its %zu bytes received are lost",
                 splitter_.Pending());
    queue_.PushEvent(readerGeneration_, InboundQueue::Kind::Closed, code);
    OnInboundQueued();
}

void ProtocolClient::OnReceive(platform::NetLink* link, int flag)
{
    if (flag != 0 || link == nullptr)
        return;
    Splitter sink(*this);
    // A bounded number of reads per wake keeps other links' threads fair.
    for (int round = 0; round < 64; ++round) {
        // 64 rounds of 1024 bytes make at most 65536 bytes per call. A frame may span reads and
        // calls, since splitter_ keeps the unfinished part.
        uint8_t buffer[1024];
        const int n = link->Receive(buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        if (!splitter_.Feed(buffer, static_cast<size_t>(n), sink))
            break;
    }
    if (sink.overflow) {
        WriteLog(kLogToFile, "ProtocolClient => %zu frames wait unhandled; the connection is closed",
                 InboundQueue::kMaxFrames);
        // A frame has been refused by now, so the stream cannot go on. The close is queued here
        // for the UI thread to report; if the link reports one too, that second event is skipped,
        // because HandleClosed has raised the generation by then.
        link->Close();
        queue_.PushEvent(readerGeneration_, InboundQueue::Kind::Closed, 0);
    }
    if (sink.queued || sink.overflow)
        OnInboundQueued();
}

// --- UI thread ---

size_t ProtocolClient::DispatchQueued()
{
    size_t handled = 0;
    InboundQueue::Item item;
    while (queue_.Pop(item)) {
        ++handled;
        // Compared anew for each item, because a handler may call Shutdown or Connect in the
        // middle of the loop. Stale items still count as handled.
        if (item.generation != generation_)
            continue;
        switch (item.kind) {
        case InboundQueue::Kind::Frame: OnPacket(item.command, item.body.data(), item.body.size()); break;
        case InboundQueue::Kind::Connected: HandleConnected(); break;
        case InboundQueue::Kind::ConnectFailed: HandleConnectFailed(); break;
        case InboundQueue::Kind::Closed: HandleClosed(item.code); break;
        }
    }
    return handled;
}

void ProtocolClient::HandleConnected()
{
    uint32_t version = 1;
    GetEncryptVersion(version);
    // No key has been received on this connection yet, so its first packet must go out under the
    // default key.
    cipher_.ResetKey();
    SendPacket(CMDT_ENCRYPTVER, 4, [&](OutputStream& out) { out.WriteU32(version); });
    // Setting the state after the send is early enough, as the reply is handled later on this same
    // thread. It has to precede the report, or it would overwrite state 0 if the handler closes
    // the connection there.
    state_ = kStateEncryptSent;
    OnConnectState(kConnectStateConnected);
}

void ProtocolClient::HandleConnectFailed()
{
    WriteLog(kLogToFile, "ProtocolClient => connecting to the game server failed");
    // Shutdown comes before the report, here and in the other failure paths, so that the handler
    // finds state 0 with no handshake running and can call Connect at once.
    Shutdown();
    OnConnectState(kConnectStateFailed);
}

void ProtocolClient::HandleClosed(int code)
{
    // The link ends a connection itself when the server stops taking what
    // is sent; the log says which bound it passed.
    if (code == ENOBUFS)
        WriteLog(kLogToFile, "ProtocolClient => the server does not read: over %zu bytes wait to be sent; "
                             "the connection is closed", ReadSendQueueLimit());
    else if (code == ETIMEDOUT)
        WriteLog(kLogToFile, "ProtocolClient => the server does not read: nothing sent for %lld s; "
                             "the connection is closed", static_cast<long long>(ReadSendTimeoutMs() / 1000));
    else
        WriteLog(kLogToFile, "ProtocolClient => the game server closed the connection");
    Shutdown();
    OnConnectState(kConnectStateClosed);
}

void ProtocolClient::SendHeartbeat()
{
    const int64_t nowMs = NowMs();
    // handshakeRunning_ holds from Connect until login, Leave or Shutdown. So this also ends an
    // attempt that still waits for the link in state 0, or one left in state 3 by a refused client
    // version.
    if (handshakeRunning_ && state_ != kStateLoggedIn && nowMs >= handshakeDeadlineMs_) {
        WriteLog(kLogToFile, "ProtocolClient => no login %lld s after connecting (state %d); counted as a failed connect",
                 static_cast<long long>(options_.handshakeTimeoutMs / 1000), static_cast<int>(state_));
        Shutdown();
        OnConnectState(kConnectStateFailed);
        return;
    }
    if (state_ != kStateLoggedIn)
        return;
    const int64_t now = nowMs / 1000;
    // With a login at second 1000 and nextHeartbeat_ still 0, a tick at 1000 sends 0 minutes and
    // sets 1060. The comparison is strict, so the next one goes out at 1061 and carries 61 / 60 =
    // 1.
    if (nextHeartbeat_ < now) {
        nextHeartbeat_ = now + 60;
        const auto minutes = static_cast<uint16_t>((now - loginTime_) / 60);
        SendPacket(CMDT_CHECKACT, 2, [&](OutputStream& out) { out.WriteU16(minutes); });
    }
}

// Answers 1 whatever the send returned. The link stays open and packets are still dispatched in
// state 6; clearing handshakeRunning_ keeps the timeout from reporting a failed connect.
int ProtocolClient::Leave()
{
    SendPacket(CMDT_PLAYERLEAVE, 0, [](OutputStream&) {});
    state_ = kStateLeaveSent;
    handshakeRunning_ = false;
    return 1;
}

int ProtocolClient::SendGameStream(const GameStreamRecord& record)
{
    return SendPacket(CMDT_GAME_TOSERVER, kMaxSendBody,
                      [&](OutputStream& out) { WriteGameStreamRecord(out, record); });
}

// Fills in the length that SendPacket left as 0, known only once the body is written; it counts
// the body without the header. The answer is also -1 when the cipher fails, and then nothing is
// sent.
int ProtocolClient::SendFrame(uint8_t* frame, size_t bodyLength)
{
    StoreU16(frame, static_cast<uint16_t>(bodyLength));
    const uint16_t command = static_cast<uint16_t>(frame[2] | frame[3] << 8);
    std::lock_guard guard(sendLock_);
    if (link_ == nullptr)
        return -1;
    // Works in place and starts after the header, which stays plain; received frames are likewise
    // cut before they are deciphered.
    if (!cipher_.Encrypt(frame + FrameSplitter::kHeaderSize, frame + FrameSplitter::kHeaderSize, bodyLength,
                         cipher_.Iv().data(), 0))
        return -1;
    if (trace_)
        WriteLog(kLogToFile, "ProtocolClient => sent %s (%zu bytes)", CommandName(command), bodyLength);
    return link_->Send(frame, bodyLength + FrameSplitter::kHeaderSize, 0);
}

void ProtocolClient::OnTrace(const char* trace, uint16_t, const uint8_t*, size_t length)
{
    if (trace_)
        WriteLog(kLogToFile, "ProtocolClient => received %s (%zu bytes)", trace, length);
}

void ProtocolClient::PrintErrorInfo(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = FormatSystemLineV(format, args);
    va_end(args);
    OnPrintErrorInfo(text);
}

void ProtocolClient::OnPacket(uint16_t command, uint8_t* body, size_t length)
{
    if (state_ == kStateClosed)
        return;
    // Deciphering waits until dispatch because the key reply changes the key for what follows it.
    // On the reader thread, a frame right behind that reply could still be deciphered with the old
    // key.
    cipher_.Decrypt(body, body, length, cipher_.Iv().data(), 0);
    const ServerCommand* known = FindServerCommand(command);
    if (known == nullptr) {
        WriteLog(kLogToFile, "ProtocolClient => unknown command %u (%zu bytes) ignored", static_cast<unsigned>(command),
                 length);
        OnUnknownCommand(command, body, length);
        return;
    }
    const ConnectionState expected = StateForReply(command);
    // For example, CMDT_RESPKEY belongs to state 2, so in state 5 it ends here.
    if (expected != kStateClosed && expected != state_) {
        WriteLog(kLogToFile, "ProtocolClient => %s in state %d dropped", known->name, static_cast<int>(state_));
        return;
    }
    OnTrace(known->trace, command, body, length);
    // A body that is cut short costs only its own packet. The handshake handlers read before they
    // change state_, so after such a reply the handshake stays where it was until the timeout.
    try {
        switch (command) {
        case CMDT_ENCRYPTVER: OnPacketEncryptVer(body, length); break;
        case CMDT_RESPKEY: OnPacketRespKey(body, length); break;
        case CMDT_RESPCHECKCLIENTVER: OnPacketRespCheckClientVer(body, length); break;
        case CMDT_RESP_PLAYERCONNECT: OnPacketRespPlayerConnect(body, length); break;
        // Needs no work; the case keeps it away from OnUnknownCommand.
        case CMDT_CHECKACT: break;
        case CMDT_PLAYERLEAVEEX_TOCLIENT: OnPlayerLeave(); break;
        case CMDT_GAME_TOCLIENT: OnGameToClient(body, length); break;
        case CMDT_BATCHPROTOCOL: OnBatchProtocol(body, length); break;
        default: DispatchRoomCommand(command, body, length); break;
        }
    } catch (const biosexception& e) {
        WriteLog(kLogToFile, "ProtocolClient => %s dropped: its body ends early (code %d)", known->name,
                 static_cast<int>(e.code));
    } catch (const agproexception&) {
        WriteLog(kLogToFile, "ProtocolClient => %s dropped: a text or size is over its limit", known->name);
    }
}

// Runs inside OnPacket's try block, so an override may let the record readers' exceptions escape,
// and the packet is dropped with a log line. The default case takes commands that are in the table
// but have no handler here.
void ProtocolClient::DispatchRoomCommand(uint16_t command, const uint8_t* body, size_t length)
{
    switch (command) {
    case CMDT_RESPPLAYERPROPSDATA: OnPacketRespPlayerPropsData(body, length); break;
    case CMDT_RESPUSEPROPS: OnPacketRespUseProps(body, length); break;
    case CMDT_RPTATTUPDATE: OnPacketRptAttUpdate(body, length); break;
    case CMDT_OTHERTIMEPROPS: OnPacketOtherTimeProps(body, length); break;
    case CMDT_HINTUSEPROPS: OnPacketHintUseProps(body, length); break;
    case CMDT_MATCHPLAYERCOUNT: OnPacketMatchPlayerCount(body, length); break;
    case CMDT_MATCHPLAYERINFO: OnPacketMatchPlayerInfo(body, length); break;
    case CMDT_MATCHHINT: OnPacketMatchHint(body, length); break;
    case CMDT_MATCHINFO: OnPacketMatchInfo(body, length); break;
    case CMDT_RESPVIPKICKUSER: OnPacketRespVipKickUser(body, length); break;
    case CMDT_GAME_RSPPLAYERFACE_FRAME: OnPacketRspPlayerFaceFrame(body, length); break;
    case CMDT_CHATMSG: OnPacketChatMsg(body, length); break;
    case CMDT_POPUPMSGBOX: OnPacketPopupMsgBox(body, length); break;
    case CMDT_GAME_RESPSENDTWITTERMSG: OnPacketRespSendTwitterMsg(body, length); break;
    case CMDT_GAME_RESPFRIENDOP: RespFriendOp(body, length); break;
    case CMDT_GAME_RSPQUERYFOLLOWSTATE: RespQueryFollowState(body, length); break;
    case CMDT_GAME_RSPGETUSERRECENT: RespGetUserRecent(body, length); break;
    case CMDT_GAME_RSPRELATIONFORCE: RespRelationForce(body, length); break;
    case CMDT_GAME_RESPSIGNUP: RespSignup(body, length); break;
    case CMDT_GAME_EXTRA_DATA: OnPacketGameExtraData(body, length); break;
    default: OnUnknownCommand(command, body, length); break;
    }
}

void ProtocolClient::OnPacketEncryptVer(const uint8_t* body, size_t length)
{
    InputStream in(body, length);
    const uint32_t answer = in.ReadU32();
    if (answer == 1) {
        SendPacket(CMDT_REQKEY, 0, [](OutputStream&) {});
        state_ = kStateKeyRequested;
        return;
    }
    // A refused version ends the attempt like a failed connect, so the
    // framework tells the player instead of waiting silently.
    WriteLog(kLogToFile, "ProtocolClient => the server refused encryption version (answer %u)",
             static_cast<unsigned>(answer));
    Shutdown();
    OnConnectState(kConnectStateFailed);
}

void ProtocolClient::OnPacketRespKey(const uint8_t* body, size_t length)
{
    InputStream in(body, length);
    KeyRecord key;
    ReadKeyRecord(in, key);
    // Set before the next send, so the client version is the first packet enciphered with the new
    // key. A key that is too long for the record throws earlier and leaves the current one.
    cipher_.SetKey(key.key, key.length);  // another length keeps the current key
    uint32_t version = 0;
    GetClientVersion(version);
    SendPacket(CMDT_CHECKCLIENTVER, 4, [&](OutputStream& out) { out.WriteU32(version); });
    state_ = kStateVersionSent;
}

void ProtocolClient::OnPacketRespCheckClientVer(const uint8_t* body, size_t length)
{
    InputStream in(body, length);
    ClientVersionReply reply;
    ReadClientVersionReply(in, reply);
    // Results 0 and 1 both go on to the login; the message that comes with 1 is read but not used
    // here.
    switch (reply.result) {
    case 0:
    case 1: {
        // Zeroed because the default FillLoginRecord writes nothing, and the record is sent either
        // way.
        LoginRecord login{};
        FillLoginRecord(login);
        SendPacket(CMDT_PLAYERCONNECT, kLoginBodySize, [&](OutputStream& out) { WriteLoginRecord(out, login); });
        state_ = kStateLoginSent;
        break;
    }
    // Both leave the state at 3; the handshake timeout then ends the attempt.
    case 2: PrintErrorInfo("OnPacketRespCheckClientVer(): SHOW_MESSAGE_MUSTUPDATE"); break;
    case 3: PrintErrorInfo("OnPacketRespCheckClientVer(): SHOW_MESSAGE_OLDSVR"); break;
    default:
        WriteLog(kLogToFile, "ProtocolClient => client version result %u ignored", static_cast<unsigned>(reply.result));
        break;
    }
}

void ProtocolClient::OnPacketRespPlayerConnect(const uint8_t* body, size_t length)
{
    InputStream in(body, length);
    const uint8_t result = in.ReadByte();  // an empty reply throws biosexception 1
    // Any other result leaves state 4 with the timeout still running, unless OnLoginResult closes
    // the connection. loginTime_ is the base of the heartbeat's minutes.
    if (result == 0) {
        loginTime_ = NowMs() / 1000;
        state_ = kStateLoggedIn;
        handshakeRunning_ = false;
    }
    OnLoginResult(result);
}

void ProtocolClient::OnGameToClient(const uint8_t* body, size_t length)
{
    InputStream in(body, length);
    GameStreamRecord record;
    ReadGameStreamRecord(in, record);
    // The record ends with this call and the body buffer is reused for later items, so an override
    // copies what it wants to keep.
    PacketFromServer(record.subId, record.data, record.size);
}
