/*
 * Owns the table client and passes the game area's calls on to it. CreateTableClient fills the
 * pointer that the forwarders test on each call, and the destructor deletes it, so callers of
 * GetTableClient must not delete what they get.
 */
#include "table/game/TargetProxy.h"

#include "table/game/GameTableClient.h"

TargetProxy::~TargetProxy()
{
    delete client_;
    client_ = nullptr;
}

int TargetProxy::OnCountdown(int id, int remaining) { return client_ ? client_->OnCountdown(id, remaining) : 0; }

// PlayerCount and Framework are pure virtual here, so call this only once the derived object is
// constructed, not from this class's constructor.
int TargetProxy::CreateTableClient()
{
    if (client_)
        return 1;
    client_ = CreateGameTableClient(Framework());
    if (!client_)
        return 0;
    // The client gets its player count before Start, so that starting already finds it set.
    client_->SetPlayerCount(PlayerCount());
    client_->Start();
    return 1;
}

int TargetProxy::OnPlayerEnter(uint32_t idLow, uint32_t idHigh, int value)
{
    return client_ ? client_->OnPlayerEnter(idLow, idHigh, value) : 0;
}

int TargetProxy::OnPlayerMessage6(uint32_t idLow, uint32_t idHigh, int value)
{
    return client_ ? client_->OnPlayerMessage6(idLow, idHigh, value) : 0;
}

int TargetProxy::OnPlayerLeave(uint32_t idLow, uint32_t idHigh, int value)
{
    return client_ ? client_->OnPlayerLeave(idLow, idHigh, value) : 0;
}

int TargetProxy::OnPlayerMessage8(uint32_t idLow, uint32_t idHigh, int value)
{
    return client_ ? client_->OnPlayerMessage8(idLow, idHigh, value) : 0;
}

// The fourth argument is dropped; the table client is given only the id and the value.
int TargetProxy::OnPlayerMessage9(uint32_t idLow, uint32_t idHigh, int value, int)
{
    return client_ ? client_->OnPlayerMessage9(idLow, idHigh, value) : 0;
}

int TargetProxy::OnGameStream(uint16_t subId, const uint8_t* data, size_t size)
{
    return client_ ? client_->OnTableGameMessage(subId, data, size) : 0;
}

MahRuleEngine* TargetProxy::GetRuleEngine() const { return client_ ? client_->GetRuleEngine() : nullptr; }
MahLogicClient* TargetProxy::GetLogicClient() const { return client_ ? client_->GetLogicClient() : nullptr; }
