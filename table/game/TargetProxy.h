#pragma once
// The small object through which the game area creates, owns and reaches its
// table client. Every forwarder answers 0 (or null) while there is no table
// client, so the game area runs on without one when the creator fails.

#include <cstddef>
#include <cstdint>

class GameTableClient;
class MahLogicClient;
class MahRuleEngine;
class TableHost;

class TargetProxy {
 public:
    TargetProxy() = default;
    virtual ~TargetProxy();
    TargetProxy(const TargetProxy&) = delete;
    TargetProxy& operator=(const TargetProxy&) = delete;

    // The game area answers 4 and the host adapting its framework.
    virtual uint16_t PlayerCount() const = 0;
    virtual TableHost* Framework() = 0;
    // Each second of a countdown; the game area's own handling ends here.
    virtual int OnCountdown(int id, int remaining);

    // 1 when a table client exists afterwards (a second call keeps the
    // first); 0 when the creator gave none.
    int CreateTableClient();
    GameTableClient* GetTableClient() const { return client_; }

    // Framework player events 4/5, 6, 7, 8 and 9.
    int OnPlayerEnter(uint32_t idLow, uint32_t idHigh, int value);
    int OnPlayerMessage6(uint32_t idLow, uint32_t idHigh, int value);
    int OnPlayerLeave(uint32_t idLow, uint32_t idHigh, int value);
    int OnPlayerMessage8(uint32_t idLow, uint32_t idHigh, int value);
    int OnPlayerMessage9(uint32_t idLow, uint32_t idHigh, int value, int extra);
    // One game message of the game stream.
    int OnGameStream(uint16_t subId, const uint8_t* data, size_t size);
    MahRuleEngine* GetRuleEngine() const;
    MahLogicClient* GetLogicClient() const;

 private:
    GameTableClient* client_ = nullptr;
};
