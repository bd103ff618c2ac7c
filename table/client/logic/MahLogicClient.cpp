/*
 * Owns the table state, rule engine and fan calculator of a client and sets them back at the start
 * of a match, a round and a hand. Init builds the three through the given factories and has to run
 * before the resets have any effect, as they return at once without a table state. The resets
 * differ in how long their values live: seat status, finish order and win source last for the
 * round, so the reset for a new hand carries them over. Turn order and phase recording work on the
 * same table state, where the current seat, the phase history and the seat statuses are kept.
 */
#include "table/client/logic/MahLogicClient.h"

#include <algorithm>

#include "mahjong/fans/MahFanCalc.h"
#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/table/MahTableState.h"
#include "table/client/logic/SearchBuffers.h"

// Creates only the search buffers; the table state, engine and calculator wait for Init.
MahLogicClient::MahLogicClient(const LogicClientFactories& factories)
    : m_factories(factories), m_searchBuffers(std::make_unique<SearchBuffers>())
{
}

MahLogicClient::~MahLogicClient()
{
    // The calculator is deleted after the two objects it was attached to, so its destructor must
    // not use them.
    delete m_tableState;
    delete m_ruleEngine;
    delete m_fanCalc;
    // The calculator gives its checkers back before the factory may go.
    if (m_holdsFanFactory && m_factories.releaseFanFactory)
        m_factories.releaseFanFactory();
}

void MahLogicClient::Init()
{
    // One existing object is enough to stop here; a second run would overwrite owned pointers and
    // leak what they held.
    if (m_tableState || m_ruleEngine)
        return; // once per logic client
    if (m_factories.createTableState)
        m_tableState = m_factories.createTableState();
    if (m_factories.createRuleEngine)
        m_ruleEngine = m_factories.createRuleEngine();
    // The fan factory is acquired before the calculator is created, and the flag makes the
    // destructor release it only if it was acquired.
    if (m_factories.acquireFanFactory) {
        m_factories.acquireFanFactory();
        m_holdsFanFactory = true;
    }
    if (m_factories.createFanCalc)
        m_fanCalc = m_factories.createFanCalc();
    if (m_fanCalc)
        m_fanCalc->Attach(m_tableState, m_ruleEngine);
    if (!m_tableState)
        return;
    // None of the resets below touches this value.
    m_tableState->SetRoundValue3(0);
    // Seat records and claim maps are not prepared here; ResetForNewHand does that before a hand.
    ResetMatch();
    ResetRound();
    ResetHandTable();
}

// Table and engine each keep a count and must agree. The engine's is read back, so true means that
// it took the new number.
bool MahLogicClient::SetPlayerCount(std::uint16_t count)
{
    if (!IsReady())
        return false;
    m_tableState->SetPlayerCount(count);
    m_ruleEngine->SetPlayerCount(count);
    return m_ruleEngine->GetPlayerCount() == count;
}

// The default of 4 lets NextSeat work before Init.
std::uint16_t MahLogicClient::GetPlayerCount() const
{
    return IsReady() ? m_tableState->GetPlayerCount() : 4;
}

MahTableState* MahLogicClient::GetTableState() const { return m_tableState; }
MahRuleEngine* MahLogicClient::GetRuleEngine() const { return m_ruleEngine; }
MahFanCalc* MahLogicClient::GetFanCalc() const { return m_fanCalc; }

// With four players seat 3 is followed by seat 0; a seat number beyond the last also leads to 0.
std::int16_t MahLogicClient::NextSeat(std::int16_t seat) const
{
    const int next = seat + 1;
    return next < static_cast<std::int16_t>(GetPlayerCount()) ? static_cast<std::int16_t>(next) : 0;
}

std::int16_t MahLogicClient::NextActiveSeat(std::int16_t seat) const
{
    if (!m_tableState)
        return NextSeat(seat);
    // One round of the seats at most: an invalid start seat is never met
    // again, so the search must not wait for it.
    std::int16_t t = NextSeat(seat);
    // With seat 2 finished, the search from seat 1 answers 3. If no other seat is playing, the
    // start seat itself comes back.
    for (int steps = GetPlayerCount(); steps > 0 && t != seat; --steps) {
        if (m_tableState->GetSeatStatus(t) == kSeatPlaying)
            return t;
        t = NextSeat(t);
    }
    return seat;
}

// 'D' and unknown codes both lead to 'A', so the cycle closes and an unset wind starts it.
std::uint8_t MahLogicClient::NextWind(std::uint8_t wind) const
{
    switch (wind) {
    case 'A': return 'B';
    case 'B': return 'C';
    case 'C': return 'D';
    default: return 'A';
    }
}

void MahLogicClient::ResetMatch()
{
    if (!m_tableState)
        return;
    m_tableState->SetRoundValue2(0);
    m_tableState->SetRoundWind('A');
    m_tableState->SetRoundValue4(0);
    m_tableState->SetDealer(0);
}

void MahLogicClient::ResetRound()
{
    if (!m_tableState)
        return;
    m_tableState->SetRoundValue1(0);
    ResetSeatResults();
    m_tableState->SetEndKind(0);
    m_tableState->SetBaseScore(0);
}

void MahLogicClient::ResetSeatResults()
{
    if (!m_tableState)
        return;
    const std::int16_t count = static_cast<std::int16_t>(GetPlayerCount());
    // A finish order of 0 means not finished yet, as DealerChanges looks for the first finisher
    // under 1.
    for (std::int16_t seat = 0; seat < count; ++seat) {
        m_tableState->SetSeatStatus(seat, kSeatPlaying);
        m_tableState->SetFinishOrder(seat, 0);
        m_tableState->SetSeatCounter(seat, 0);
    }
}

void MahLogicClient::ResetHandTable()
{
    MahTableState* s = m_tableState;
    if (!s)
        return;
    s->ClearRuleEntries();
    s->ClearPhases();
    s->ClearWall();
    s->SetDrawPosition(0);
    s->SetReplacementDrawPosition(1);
    s->SetWallValue3(0);
    s->SetWallValue4(1);
    s->SetWallValue5(0);
    s->ClearSkipPositionsA();
    s->ClearSkipPositionsB();
    const std::int16_t count = static_cast<std::int16_t>(GetPlayerCount());
    for (std::int16_t seat = 0; seat < count; ++seat)
        s->SetSeatValue1(seat, 0);
    s->ClearTableDiscards();
    s->ClearWildContext();
    s->SetCurrentSeat(0);
    s->SetFlowerTile(0);
    s->SetLastDiscard(0);
    s->SetLastDiscarder(0);
    s->SetLastDrawnTile(0);
    s->SetKongTile(0);
    s->SetLastDrawPosition(0);
}

void MahLogicClient::ResetSeats()
{
    if (!m_tableState)
        return;
    // DealerChanges reads the end kind, so it must be asked before the new hand is set up.
    m_tableState->SetEndKind(0);
    const std::int16_t count = static_cast<std::int16_t>(GetPlayerCount());
    for (std::int16_t seat = 0; seat < count; ++seat) {
        // Status, finish order and win source belong to the round (see
        // ResetRound); the seat's record of the hand is cleared around them.
        const std::uint8_t status = m_tableState->GetSeatStatus(seat);
        const std::uint8_t order = m_tableState->GetFinishOrder(seat);
        const std::uint16_t source = m_tableState->GetSeatCounter(seat);
        m_tableState->ResetSeat(seat);
        m_tableState->SetSeatStatus(seat, status);
        m_tableState->SetFinishOrder(seat, order);
        m_tableState->SetSeatCounter(seat, source);
        m_tableState->ClearSeatMapEntryA(seat);
        m_tableState->ClearSeatMapEntryB(seat);
    }
}

bool MahLogicClient::HookTrue() { return true; }

// Rebuilding the claim maps also undoes the trimming for the last hand's wild tiles.
// AdjustClaimMapsForWilds has to follow once the new wild tiles are known.
void MahLogicClient::ResetForNewHand()
{
    if (!m_tableState)
        return;
    ResetHandTable();
    ResetSeats();
    RebuildClaimMaps();
}

void MahLogicClient::ClearMakeHandStage()
{
    if (m_tableState)
        m_tableState->SetMakeHandStage(0);
}

std::uint8_t MahLogicClient::CurrentPhase() const
{
    return m_tableState ? m_tableState->GetPhase(0) : std::uint8_t{kPhaseNone};
}

// Needs an existing table state, which the caller must ensure. Clearing the acted flags opens the
// new phase to all seats; CheckClaim and CheckOwnKong refuse a seat whose flag is still set.
void MahLogicClient::RecordPhase(std::int16_t seat, std::uint8_t phase)
{
    m_tableState->PushPhase(phase);
    m_tableState->SetCurrentSeat(seat);
    m_tableState->ClearSeatFlag1All();
}

// The face-down code counts as known, so melds with hidden tiles are accepted.
bool MahLogicClient::IsKnownTile(MahTile tile) const
{
    return tile == kFaceDownTile || IsTileCode(tile);
}

bool MahLogicClient::IsKnownMeld(const MahMeld& meld) const
{
    const auto known = [this](MahTile t) { return IsKnownTile(t); };
    // all_of is true for an empty list, so a meld without tiles needs its own test, while an empty
    // claimed list passes.
    return !meld.tiles.empty() && std::all_of(meld.tiles.begin(), meld.tiles.end(), known) &&
           std::all_of(meld.claimed.begin(), meld.claimed.end(), known);
}
