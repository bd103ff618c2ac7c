/*
 * Connects the table's rules logic to the host: it turns player events and server messages into
 * calls on the display and handler methods, and converts between server seats and view seats. Init
 * must succeed first, since nearly every entry point tests IsReady and otherwise does nothing or
 * returns a default. A message is matched to its handler, decoded into a local record under the
 * table's limits, and then passed on. Player events look the player up at the host and map the
 * seat to a view seat before touching the display.
 */
#include "table/client/MahTableClient.h"

#include <atomic>

#include "engine/LogFile.h"
#include "mahjong/rules/table/MahTableState.h"
#include "table/client/GameMeldConversion.h"
#include "table/client/GameMessageCodec.h"
#include "table/client/GameMessageType.h"
#include "table/client/logic/MahLogicClient.h"

namespace {

// The version block goes to the log once per process, however many table
// clients are made.
std::atomic<bool> g_versionLogged{false};

void LogVersions()
{
    // The exchange sets the flag and returns its old value in one step, so even with several
    // threads only one caller gets past it.
    if (g_versionLogged.exchange(true))
        return;
    WriteLog(kLogToFile, "==逻辑库版本======================");
    WriteLog(kLogToFile, "mahjong_rules 1.0");
    WriteLog(kLogToFile, "mahjong_fans 1.0");
    WriteLog(kLogToFile, "table_logic 1.0");
    WriteLog(kLogToFile, "game_rules 1.0");
    WriteLog(kLogToFile, "================================");
}

}  // namespace

MahTableClient::MahTableClient(LogicClientCreator creator) : creator_(creator) {}

MahTableClient::~MahTableClient() = default;

// The host and logic must both be stored before IsReady is asked. If any part is missing, the
// command side gets a null host and the result is false.
bool MahTableClient::Init(TableHost* host)
{
    host_ = host;
    shownRows_.Clear();
    logic_.reset(creator_ ? creator_() : nullptr);
    LogVersions();
    commands_.SetHost(IsReady() ? host_ : nullptr);
    return IsReady();
}

void MahTableClient::Start()
{
    if (IsReady())
        SetupGame();
}

// A count given before Init has succeeded is dropped, not kept for later.
void MahTableClient::SetPlayerCount(uint16_t count)
{
    if (IsReady())
        logic_->SetPlayerCount(count);
}

uint16_t MahTableClient::GetPlayerCount() const
{
    return IsReady() ? GetTableState()->GetPlayerCount() : 4;
}

MahTableState* MahTableClient::GetTableState() const { return logic_ ? logic_->GetTableState() : nullptr; }
MahRuleEngine* MahTableClient::GetRuleEngine() const { return logic_ ? logic_->GetRuleEngine() : nullptr; }
MahFanCalc* MahTableClient::GetFanCalc() const { return logic_ ? logic_->GetFanCalc() : nullptr; }

// The order matters: logic_ is tested before it is used to reach its three parts.
bool MahTableClient::IsReady() const
{
    return logic_ && logic_->GetTableState() && logic_->GetRuleEngine() && logic_->GetFanCalc() && host_;
}

bool MahTableClient::IsValidSeat(int16_t seat) const
{
    return IsReady() && seat >= 0 && seat < logic_->GetPlayerCount();
}

// Player events --------------------------------------------------------------

namespace {
// The high half is widened before the shift, because shifting a 32-bit value by 32 is undefined.
// Low 5 and high 1 give 4294967301.
uint64_t PlayerId(uint32_t low, uint32_t high) { return uint64_t(high) << 32 | low; }
}  // namespace

int MahTableClient::OnPlayerEnter(uint32_t idLow, uint32_t idHigh, int)
{
    if (!IsReady())
        return 0;
    auto p = host_->PlayerById(PlayerId(idLow, idHigh));
    if (p && p->state != kPlayerAway && p->gameState == 2)
        ShowReadySign(ToViewSeat(p->seat), 1);
    return 0;
}

int MahTableClient::OnPlayerMessage6(uint32_t idLow, uint32_t idHigh, int)
{
    if (!IsReady())
        return 0;
    auto p = host_->PlayerById(PlayerId(idLow, idHigh));
    if (p && p->state != kPlayerAway)
        ShowPlayerName(ToViewSeat(p->seat), 1);
    // The players changed seats after a hand: the names have moved, so the
    // last hand's tiles go rather than lie under another player's name (the
    // table clears as for the next hand; the settlement stays up). During a
    // hand the tiles are the seat's, whoever plays it.
    if (GetTableState()->GetMakeHandStage() == 0 && TilesLeftTheirOwners())
        OnSeatsChanged();
    return 0;
}

void MahTableClient::OnSeatsChanged() { ResetPanels(); }

// Records, by view seat, who holds each seat now, for TilesLeftTheirOwners to compare later. Zero
// stands for a seat without a player.
void MahTableClient::RememberTileOwners()
{
    tileOwners_.assign(GetPlayerCount(), 0);
    for (int16_t view = 0; view < GetPlayerCount(); ++view)
        if (auto p = PlayerAtViewSeat(view))
            tileOwners_[view] = p->id;
}

// Two signs count as a move: someone else sits at the owner's view seat, or the owner is found at
// another one. An owner who is gone from a seat that stays empty is not a move, so the tiles
// remain. Uses host_ directly, so the caller checks IsReady first.
bool MahTableClient::TilesLeftTheirOwners() const
{
    for (size_t view = 0; view < tileOwners_.size(); ++view) {
        const uint64_t owner = tileOwners_[view];
        // Nobody was there when the owners were recorded, so a newcomer takes over no one's tiles.
        if (owner == 0)
            continue;
        const auto now = PlayerAtViewSeat(static_cast<int16_t>(view));
        if (now && now->id != owner)
            return true;
        const auto moved = host_->PlayerById(owner);
        if (moved && moved->state != kPlayerAway && ToViewSeat(moved->seat) != static_cast<int16_t>(view))
            return true;
    }
    return false;
}

int MahTableClient::OnPlayerLeave(uint32_t idLow, uint32_t idHigh, int)
{
    if (!IsReady())
        return 0;
    auto p = host_->PlayerById(PlayerId(idLow, idHigh));
    if (p && p->state != kPlayerAway) {
        // The view seat comes from the host's entry for the player, so the name and sign can only
        // be cleared while the host still finds that player.
        int16_t view = ToViewSeat(p->seat);
        ShowPlayerName(view, 0);
        ShowReadySign(view, 0);
        StopTurnClock();
    }
    return 0;
}

int MahTableClient::OnPlayerMessage8(uint32_t idLow, uint32_t idHigh, int)
{
    if (!IsReady())
        return 0;
    auto p = host_->PlayerById(PlayerId(idLow, idHigh));
    if (p && p->state != kPlayerAway && p->id == host_->SelfId())
        ResetPanels();
    return 0;
}

// Game messages ---------------------------------------------------------------

int MahTableClient::OnTableGameMessage(uint16_t type, const uint8_t* data, size_t length)
{
    // Clamping comes before the narrowing cast: a length of 70000 becomes 65535 instead of
    // wrapping to 4464.
    return OnGameMessage(type, data, static_cast<uint16_t>(std::min<size_t>(length, 0xFFFF)));
}

int MahTableClient::OnGameMessage(uint16_t type, const uint8_t* data, uint16_t length)
{
    using Handler = int (MahTableClient::*)(const void*, size_t);
    // A handled message needs an entry here as well as a layout in the server-to-client schema;
    // without the layout it cannot be decoded. An id not listed returns 0.
    static constexpr struct {
        uint16_t id;
        Handler handler;
    } kHandlers[] = {
        {GM_HAND_START, &MahTableClient::OnHandStart},         {GM_HAND_FINISH, &MahTableClient::OnHandFinish},
        {GM_TABLE_REFRESH, &MahTableClient::OnTableRefresh},   {GM_TABLE_REFRESH_2, &MahTableClient::OnTableRefresh2},
        {GM_TRUST, &MahTableClient::OnTrust},                  {GM_OFFER_ACTIONS, &MahTableClient::OnOfferActions},
        {GM_MAKE_HAND_STAGE, &MahTableClient::OnMakeHandStage}, {GM_TURN_CLOCK, &MahTableClient::OnTurnClock},
        {GM_MAKE_HAND_TILES, &MahTableClient::OnMakeHandTiles}, {GM_MAKE_HAND_PERMIT, &MahTableClient::OnMakeHandPermit},
        {GM_MAKE_HAND_END, &MahTableClient::OnMakeHandEnd},    {GM_WALL, &MahTableClient::OnWall},
        {GM_WALL_TAKE_A, &MahTableClient::OnWallTakeA},        {GM_WALL_TAKE_B, &MahTableClient::OnWallTakeB},
        {GM_DICE, &MahTableClient::OnDice},                    {GM_DEAL_DONE, &MahTableClient::OnDealDone},
        {GM_SEAT_HAND, &MahTableClient::OnSeatHand},           {GM_SEAT_HAND_HIDDEN, &MahTableClient::OnSeatHandHidden},
        {GM_WILD_TILES, &MahTableClient::OnWildTiles},         {GM_FLOWER_REPLACE, &MahTableClient::OnFlowerReplace},
        {GM_DRAW, &MahTableClient::OnDraw},                    {GM_DISCARD, &MahTableClient::OnDiscard},
        {GM_WIN, &MahTableClient::OnWin},                      {GM_WINNERS, &MahTableClient::OnWinners},
        {GM_MELD, &MahTableClient::OnMeld},                    {GM_ROUND_INFO, &MahTableClient::OnRoundInfo},
        {GM_TABLE_STATUS, &MahTableClient::OnTableStatus},     {GM_SEAT_FLOWERS, &MahTableClient::OnSeatFlowers},
        {GM_SEAT_DISCARDS, &MahTableClient::OnSeatDiscards},   {GM_WIN_FANS, &MahTableClient::OnWinFans},
        {GM_TABLE_TEXT, &MahTableClient::OnTableText},         {GM_DECLARE_READY, &MahTableClient::OnDeclareReady},
        {GM_DECLARE_READY_2, &MahTableClient::OnDeclareReady2}, {GM_READY_ACTIVE, &MahTableClient::OnReadyActive},
        {GM_READY_TILES, &MahTableClient::OnReadyTiles},
    };
    for (const auto& h : kHandlers) {
        if (h.id != type)
            continue;
        // Seats and wall positions are checked against this table's own
        // player count and wall size, not the wire layer's defaults.
        GameWireLimits limits;
        if (IsReady()) {
            limits.playerCount = GetPlayerCount();
            limits.wallSize = GetTableState()->GetWallSize();
        }
        // The record lives on this stack frame, sized for the largest message, so a handler must
        // copy whatever it keeps.
        alignas(8) uint8_t record[kMaxGameRecordSize];
        auto result = DecodeGameMessage(GameWireDirection::ServerToClient, type,
                                        {data, data ? length : size_t{0}}, {record, sizeof record}, limits);
        // A body that fails to decode never reaches its handler; it is logged and answered with 0,
        // just like an unknown id.
        if (!result) {
            WriteLog(kLogToFile, "table: message 0x%x dropped: %s", type, GameWireErrorText(result.error));
            return 0;
        }
        return (this->*h.handler)(record, result.size);
    }
    return 0;
}

// Seat mapping -----------------------------------------------------------------

int16_t MahTableClient::OwnServerSeat() const
{
    if (!IsReady())
        return -1;
    auto p = host_->PlayerById(host_->SelfId());
    // Falls back to seat 0 when the host does not know the own player, so the result is -1 only
    // while the client is not ready.
    return p ? int16_t(uint8_t(p->seat)) : int16_t{0};
}

// Rotates seats so that the base seat, by default the own one, lands on view 1. With 4 players and
// base 2, seat 2 gives (4 % 4 + 5) % 4 = 1 and seat 1 gives (3 + 5) % 4 = 0. The added n keeps the
// sum positive when a large base makes the first remainder negative.
int16_t MahTableClient::ToViewSeat(int16_t seat, int16_t base) const
{
    int n = GetPlayerCount();
    if (!IsReady() || seat < 0 || seat >= n)
        return -1;   // no seat; "all seats" is AllSeats(), never an accident
    int b = base == -1 ? OwnServerSeat() : base;
    return static_cast<int16_t>(((n - b + seat) % n + n + 1) % n);
}

// Inverse of ToViewSeat for the own base: with own seat 2 of 4, view 0 gives (2 + 3) % 4 = 1. A
// view past the last seat gives the player count, which is no valid seat, so callers must check
// the upper end too.
int16_t MahTableClient::ToServerSeat(int16_t view) const
{
    int n = GetPlayerCount();
    if (!IsReady() || view < 0)
        return -1;
    if (view >= n)
        return static_cast<int16_t>(n);
    return static_cast<int16_t>((OwnServerSeat() + (view + n - 1) % n) % n);
}

std::optional<TablePlayer> MahTableClient::OwnPlayer() const
{
    if (!IsReady())
        return std::nullopt;
    return host_->PlayerById(host_->SelfId());
}

std::optional<TablePlayer> MahTableClient::PlayerAtViewSeat(int16_t view) const
{
    // Both out-of-range answers, -1 and the player count, are rejected below before the host is
    // asked.
    int16_t seat = ToServerSeat(view);
    if (!IsReady() || seat < 0 || seat >= GetPlayerCount())
        return std::nullopt;
    return host_->PlayerAtSeat(seat);
}

bool MahTableClient::MeldToRecord(const MahMeld& meld, GameMeldRecord& record) const
{
    return MeldToGameMeldRecord(meld, record);
}

// Reports success for every record, whereas MeldToRecord can pass on a failure from its
// conversion.
bool MahTableClient::RecordToMeld(const GameMeldRecord& record, MahMeld& meld) const
{
    meld = GameMeldRecordToMeld(record);
    return true;
}

// Appends the view seat, not the server seat, in decimal: view 1 adds "1", and a missing seat
// would add "-1".
std::string MahTableClient::SeatKeyword(const char* stem, int16_t view) const
{
    return std::string(stem) + std::to_string(view);
}
