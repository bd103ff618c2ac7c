#pragma once
// Helpers of the protocol tests: the test cipher values, a scripted network
// link, server-side frame building and a recording framework client.

#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/protocol/FrameworkClient.h"
#include "framework/protocol/PacketCipher.h"
#include "platform/NetLink.h"

namespace protocol_test {

using Bytes = std::vector<uint8_t>;

// Key 00..1f, IV a0..af: the test values the table server uses too.
inline PacketCipherSettings TestCipherSettings()
{
    PacketCipherSettings s;
    for (size_t i = 0; i < s.defaultKey.size(); ++i)
        s.defaultKey[i] = static_cast<uint8_t>(i);
    for (size_t i = 0; i < s.iv.size(); ++i)
        s.iv[i] = static_cast<uint8_t>(0xA0 + i);
    return s;
}

inline const char* const kConnectionKey = "0123456789abcdef";

inline Bytes U16(uint16_t v) { return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}; }
inline Bytes U32(uint32_t v)
{
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}
inline Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}
inline Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }
// A string in the one-byte length form.
inline Bytes Short(const std::string& s) { return Cat({{static_cast<uint8_t>(s.size())}, Text(s)}); }

// The server's side of the cipher: frames enciphered under its current key.
class ServerCipher {
public:
    ServerCipher() : cipher_(TestCipherSettings()) {}
    void UseConnectionKey() { cipher_.SetKey(reinterpret_cast<const uint8_t*>(kConnectionKey), 16); }
    void UseDefaultKey() { cipher_.ResetKey(); }
    Bytes Frame(uint16_t command, Bytes body)
    {
        cipher_.Encrypt(body.data(), body.data(), body.size(), cipher_.Iv().data(), 0);
        return Cat({U16(static_cast<uint16_t>(body.size())), U16(command), body});
    }
    Bytes Open(Bytes body)
    {
        cipher_.Decrypt(body.data(), body.data(), body.size(), cipher_.Iv().data(), 0);
        return body;
    }
    // A game-stream frame (CMDT_GAME_TOCLIENT) carrying one record.
    Bytes Stream(uint16_t subId, const Bytes& data)
    {
        return Frame(11200, Cat({U16(subId), U16(static_cast<uint16_t>(data.size())), data}));
    }

private:
    PacketCipher cipher_;
};

// A link driven by the test on its own thread: what the client sends is
// recorded, what the test delivers is handed out through Receive.
class ScriptedLink : public platform::NetLink {
public:
    struct Sent {
        uint16_t command;
        Bytes body;  // still enciphered
    };

    void Release() override { delete this; }
    void SetSink(platform::NetLinkSink* sink) override { sink_ = sink; }
    bool Connect(int, const char*) override
    {
        ++connects;
        return true;
    }
    void Close() override { ++closes; }
    void SetSendLimits(size_t bytes, int64_t ms) override
    {
        queueBytes = bytes;
        stallMs = ms;
    }
    int Send(const void* data, size_t length, int) override
    {
        // Anything shorter than a frame's header is not a frame.
        if (data == nullptr || length < 4)
            return -1;
        const auto* p = static_cast<const uint8_t*>(data);
        sent.push_back({static_cast<uint16_t>(p[2] | p[3] << 8), Bytes(p + 4, p + length)});
        return static_cast<int>(length);
    }
    int Receive(void* buffer, size_t capacity, int) override
    {
        const size_t n = std::min(capacity, incoming_.size());
        std::copy(incoming_.begin(), incoming_.begin() + static_cast<long>(n), static_cast<uint8_t*>(buffer));
        incoming_.erase(incoming_.begin(), incoming_.begin() + static_cast<long>(n));
        return static_cast<int>(n);
    }

    // Hands bytes to the client as one arrival (the reader thread's part).
    void Deliver(const Bytes& bytes)
    {
        incoming_.insert(incoming_.end(), bytes.begin(), bytes.end());
        size_t before = 0;
        do {
            before = incoming_.size();
            sink_->OnReceive(this, 0);
        } while (!incoming_.empty() && incoming_.size() < before);
    }
    void Connected(int error = 0) { sink_->OnConnect(this, error); }
    void PeerClosed(int code = 0) { sink_->OnClose(this, code); }

    std::vector<Sent> sent;
    int connects = 0;
    int closes = 0;
    size_t queueBytes = 0;  // the send limits the client set
    int64_t stallMs = 0;

private:
    platform::NetLinkSink* sink_ = nullptr;
    std::deque<uint8_t> incoming_;
};

// Records what the framework client reports and prints.
class RecordingClient : public FrameworkClient {
public:
    explicit RecordingClient(ProtocolClientOptions options = {})
        : FrameworkClient(TestCipherSettings(), std::move(options))
    {
    }

    void OnConnectState(int state) override
    {
        connectStates.push_back(state);
        FrameworkClient::OnConnectState(state);
    }
    void OnLoginResult(uint8_t result) override
    {
        loginResults.push_back(result);
        FrameworkClient::OnLoginResult(result);
    }
    void PrintSystemLine(uint32_t colour, const std::string& text) override
    {
        systemLines.push_back(text);
        systemColours.push_back(colour);
    }
    void PrintChatLine(uint32_t, const std::string& text) override { chatLines.push_back(text); }
    void CloseClient(int seconds) override { closeRequests.push_back(seconds); }
    void FillLoginRecord(LoginRecord& login) override
    {
        login.loginValue = 0x01020304;
        login.bid = 7;
        login.nid = 42;
        std::memcpy(login.loginText, "login-text", 10);
    }
    void OnPlayerRecord(uint32_t nid, uint32_t bid, const PlayerRecord* record, const PlayerStatus*) override
    {
        players.push_back({nid, bid, record ? record->user.Seat : int16_t{-1}});
    }
    void SetUserListColumns(const uint8_t*, const uint8_t*, uint8_t count) override { columnCounts.push_back(count); }
    void OnUnknownCommand(uint16_t command, const uint8_t*, size_t) override { unknown.push_back(command); }
    GameStreamGui* GetGameGui() override { return game; }
    // The framework's control calls, as short texts.
    int ShowControl(const char* keyword, int value, int) override
    {
        return controls.push_back("show " + std::string(keyword) + " " + std::to_string(value)), 1;
    }
    int ShowEnableControl(const char* keyword, int show, int enable) override
    {
        return controls.push_back("enable " + std::string(keyword) + " " + std::to_string(show) + std::to_string(enable)),
               1;
    }
    int LayoutControl(const char* module, const char* keyword) override
    {
        return controls.push_back("layout '" + std::string(module) + "' " + keyword), 1;
    }
    void HideMatchNormal() override { controls.push_back("hide normal"); }
    void StopMatchRestTime() override { controls.push_back("stop rest"); }

    // Reaches the protected dispatch for tests that hand over frames directly.
    using ProtocolClient::OnPacket;

    struct Player {
        uint32_t nid;
        uint32_t bid;
        int16_t seat;
    };
    std::vector<int> connectStates;
    std::vector<uint8_t> loginResults;
    std::vector<std::string> systemLines;
    std::vector<uint32_t> systemColours;
    std::vector<std::string> chatLines;
    std::vector<int> closeRequests;
    std::vector<Player> players;
    std::vector<uint8_t> columnCounts;
    std::vector<uint16_t> unknown;
    std::vector<std::string> controls;
    GameStreamGui* game = nullptr;
};

// A recording client on a real link whose reader thread wakes the test's
// loop, as the framework's wakes the UI thread.
class WakingClient : public RecordingClient {
public:
    explicit WakingClient(ProtocolClientOptions options = {}) : RecordingClient(std::move(options)) {}
    ~WakingClient() override { ReleaseLink(); }

    // Waits until the reader thread queued something, or the time is up.
    void WaitForInbound(int ms)
    {
        std::unique_lock lock(mutex_);
        woken_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return pending_; });
        pending_ = false;
    }

protected:
    void OnInboundQueued() override
    {
        {
            std::lock_guard lock(mutex_);
            pending_ = true;
        }
        woken_.notify_one();
    }

private:
    std::mutex mutex_;
    std::condition_variable woken_;
    bool pending_ = false;
};

// A game GUI that records its game messages and text commands.
class RecordingGame : public GameStreamGui {
public:
    int OnGameStream(uint16_t subId, const uint8_t* data, uint16_t size) override
    {
        messages.push_back({subId, Bytes(data, data + size)});
        return 1;
    }
    int OnTextCommand(const char* text) override
    {
        texts.emplace_back(text);
        return consumeTexts ? 1 : 0;
    }
    uint32_t GetSystemTextColour() override { return 0xFF00FF00; }
    int OnEnterButtons(uint8_t flags) override { return enterButtons.push_back(flags), takeEnterButtons; }

    struct Message {
        uint16_t subId;
        Bytes data;
    };
    std::vector<Message> messages;
    std::vector<std::string> texts;
    bool consumeTexts = false;
    std::vector<uint8_t> enterButtons;
    int takeEnterButtons = 0;
};

}  // namespace protocol_test
