#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "framework/protocol/CommandTable.h"
#include "framework/protocol/FrameSplitter.h"
#include "framework/protocol/GameStreamRecord.h"
#include "framework/protocol/InboundQueue.h"
#include "framework/protocol/PacketCipher.h"
#include "framework/protocol/RoomRecords.h"
#include "platform/NetLink.h"
#include "table/client/OutputStream.h"

// ConnectionState: where the handshake stands.
enum ConnectionState : int32_t {
    kStateClosed = 0,        // received packets are ignored
    kStateEncryptSent = 1,   // connected, encryption version sent
    kStateKeyRequested = 2,
    kStateVersionSent = 3,
    kStateLoginSent = 4,
    kStateLoggedIn = 5,      // heartbeats are sent
    kStateLeaveSent = 6,
};

// Values of OnConnectState.
constexpr int kConnectStateConnected = 0;
constexpr int kConnectStateFailed = 1;
constexpr int kConnectStateClosed = 2;

struct ProtocolClientOptions {
    // A connection that has not logged in this long after Connect counts as
    // a failed connect; 0 takes the setting (ReadHandshakeTimeoutMs).
    int64_t handshakeTimeoutMs = 0;
    // Monotonic milliseconds; tests inject their own clock.
    std::function<int64_t()> clockMs;
    // Makes the network link (the platform's by default); tests inject their own.
    std::function<platform::NetLink*(platform::NetLinkSink*)> createLink;
};

// The handshake timeout setting: VM_HANDSHAKE_TIMEOUT or [FRAMEWORK]
// HandshakeTimeout, whole seconds (1..3600); anything else keeps 30.
int64_t ReadHandshakeTimeoutMs();
// How long bytes may wait to be sent with the server taking none of them
// before the connection is closed: VM_SEND_TIMEOUT or [FRAMEWORK]
// SendTimeout, whole seconds (1..3600); anything else keeps 30.
int64_t ReadSendTimeoutMs();
// How many bytes may wait to be sent before the connection is closed:
// VM_SEND_QUEUE_LIMIT or [FRAMEWORK] SendQueueLimit, bytes (4096..67108864);
// anything else keeps 262144.
size_t ReadSendQueueLimit();

// The connection to the game server: frames, cipher, handshake, login,
// heartbeat and the dispatch of every command to a handler operation.
//
// Threads: the link's reader thread only splits what arrives into frames,
// queues them (with the connection's events) and calls OnInboundQueued so
// the owner can wake the UI thread. Everything else runs on the UI thread:
// DispatchQueued handles the queue in arrival order (a close after the
// frames received before it), and all handlers and reporting operations run
// inside it. Sends may come from any thread; each frame is built in a local
// buffer, enciphered and sent under one lock, so frames never interleave.
//
// The framework derives from this class and overrides the reporting
// operations and the handlers; every one does nothing here.
class ProtocolClient : public platform::NetLinkSink {
public:
    static constexpr size_t kMaxSendBody = 3076;

    ProtocolClient(const PacketCipherSettings& cipherSettings, ProtocolClientOptions options = {});
    ~ProtocolClient() override;
    ProtocolClient(const ProtocolClient&) = delete;
    ProtocolClient& operator=(const ProtocolClient&) = delete;

    // --- Operations of the framework (UI thread) ---
    // Creates the network link; 1 when there is one.
    int CreateLink();
    // Starts connecting; the outcome arrives through the queue. 1 when the
    // attempt started.
    int Connect(int port, const char* host);
    // On every frame tick: ends a stalled handshake, sends the heartbeat.
    void SendHeartbeat();
    // Sends CMDT_PLAYERLEAVE and enters state 6; answers 1.
    int Leave();
    // Closes the connection from this side (no report); frames still queued
    // are dropped.
    void CloseConnection();
    // Closes and releases the link, waiting for its reader thread: after this
    // no callback arrives. A derived class calls it in its destructor when its
    // own OnInboundQueued uses members of its own.
    void ReleaseLink();
    // Handles everything queued, in order. Returns the number of items.
    size_t DispatchQueued();
    // Sends one game-stream record as CMDT_GAME_TOSERVER; the link's answer.
    int SendGameStream(const GameStreamRecord& record);
    // Builds one frame with `writeBody` (an OutputStream bounded to `maxBody`
    // bytes), enciphers and sends it; the link's answer, -1 without a link.
    // A body that does not fit throws biosexception 2 and nothing is sent.
    template <class Writer>
    int SendPacket(uint16_t command, size_t maxBody, Writer&& writeBody);

    ConnectionState State() const { return state_; }
    PacketCipher& Cipher() { return cipher_; }

    // --- NetLinkSink (the link's reader thread) ---
    void OnReceive(platform::NetLink* link, int flag) override;
    void OnConnect(platform::NetLink* link, int error) override;
    void OnClose(platform::NetLink* link, int code) override;

    // --- Reporting operations (UI thread) ---
    // 0 connected, 1 connect failed, 2 closed.
    virtual void OnConnectState(int /*state*/) {}
    virtual void GetEncryptVersion(uint32_t& version) { version = 1; }
    virtual void GetClientVersion(uint32_t& version) { version = 1; }
    virtual void FillLoginRecord(LoginRecord& /*login*/) {}
    virtual void OnLoginResult(uint8_t /*result*/) {}
    // A formatted error line (formatted by PrintErrorInfo).
    virtual void OnPrintErrorInfo(const std::string& /*text*/) {}
    virtual void PacketFromServer(uint16_t /*subId*/, const uint8_t* /*data*/, uint16_t /*size*/) {}
    virtual void OnPlayerLeave() {}
    // Logs the command's name and body length when VM_TRACE_PROTOCOL is set;
    // bodies are never logged.
    virtual void OnTrace(const char* trace, uint16_t command, const uint8_t* body, size_t length);
    virtual void OnBatchProtocol(const uint8_t* /*body*/, size_t /*length*/) {}
    virtual void OnUnknownCommand(uint16_t /*command*/, const uint8_t* /*body*/, size_t /*length*/) {}

    // The room commands' handlers, in dispatch order (body, length).
    virtual void OnPacketRespPlayerPropsData(const uint8_t*, size_t) {}
    virtual void OnPacketRespUseProps(const uint8_t*, size_t) {}
    virtual void OnPacketRptAttUpdate(const uint8_t*, size_t) {}
    virtual void OnPacketOtherTimeProps(const uint8_t*, size_t) {}
    virtual void OnPacketHintUseProps(const uint8_t*, size_t) {}
    virtual void OnPacketMatchPlayerCount(const uint8_t*, size_t) {}
    virtual void OnPacketMatchPlayerInfo(const uint8_t*, size_t) {}
    virtual void OnPacketMatchHint(const uint8_t*, size_t) {}
    virtual void OnPacketMatchInfo(const uint8_t*, size_t) {}
    virtual void OnPacketRespVipKickUser(const uint8_t*, size_t) {}
    virtual void OnPacketRspPlayerFaceFrame(const uint8_t*, size_t) {}
    virtual void OnPacketChatMsg(const uint8_t*, size_t) {}
    virtual void OnPacketPopupMsgBox(const uint8_t*, size_t) {}
    virtual void OnPacketRespSendTwitterMsg(const uint8_t*, size_t) {}
    virtual void RespFriendOp(const uint8_t*, size_t) {}
    virtual void RespQueryFollowState(const uint8_t*, size_t) {}
    virtual void RespGetUserRecent(const uint8_t*, size_t) {}
    virtual void RespRelationForce(const uint8_t*, size_t) {}
    virtual void RespSignup(const uint8_t*, size_t) {}
    virtual void OnPacketGameExtraData(const uint8_t*, size_t) {}

protected:
    // The reader thread has queued something; the owner wakes the UI thread
    // (reader thread).
    virtual void OnInboundQueued() {}

    // Formats a line for OnPrintErrorInfo (cut to 1023 bytes, never inside
    // a double-byte character).
    void PrintErrorInfo(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // The dispatch of one deciphered packet (also reached by tests).
    void OnPacket(uint16_t command, uint8_t* body, size_t length);
    // CMDT_GAME_TOCLIENT: reads the record and calls PacketFromServer.
    void OnGameToClient(const uint8_t* body, size_t length);

    int64_t NowMs() const;

private:
    class Splitter;

    void HandleConnected();
    void HandleConnectFailed();
    void HandleClosed(int code);
    // Empties the queue, puts back the default key, closes the link and
    // enters state 0.
    void Shutdown();

    void OnPacketEncryptVer(const uint8_t* body, size_t length);
    void OnPacketRespKey(const uint8_t* body, size_t length);
    void OnPacketRespCheckClientVer(const uint8_t* body, size_t length);
    void OnPacketRespPlayerConnect(const uint8_t* body, size_t length);
    void DispatchRoomCommand(uint16_t command, const uint8_t* body, size_t length);

    int SendFrame(uint8_t* frame, size_t bodyLength);

    PacketCipher cipher_;
    ProtocolClientOptions options_;
    platform::NetLink* link_ = nullptr;
    std::mutex sendLock_;

    InboundQueue queue_;
    FrameSplitter splitter_;  // reader thread only
    std::atomic<uint32_t> generation_{0};
    std::atomic<uint32_t> connectGeneration_{0};  // the generation Connect started
    uint32_t readerGeneration_ = 0;                // reader thread only

    ConnectionState state_ = kStateClosed;
    bool handshakeRunning_ = false;
    int64_t handshakeDeadlineMs_ = 0;
    int64_t nextHeartbeat_ = 0;  // seconds of the monotonic clock
    int64_t loginTime_ = 0;
    bool trace_ = false;
};

template <class Writer>
int ProtocolClient::SendPacket(uint16_t command, size_t maxBody, Writer&& writeBody)
{
    uint8_t frame[FrameSplitter::kHeaderSize + kMaxSendBody];
    if (maxBody > kMaxSendBody)
        maxBody = kMaxSendBody;
    OutputStream out(frame, FrameSplitter::kHeaderSize + maxBody);
    out.WriteU16(0);
    out.WriteU16(command);
    writeBody(out);
    return SendFrame(frame, out.Written() - FrameSplitter::kHeaderSize);
}
