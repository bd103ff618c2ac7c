// The handlers that change a seat's tiles or the table's values: hands,
// draws, discards, flowers, melds, wins, round and table status, the seat
// lists, fans, the table text and waiting hands.

#include <algorithm>
#include <cstring>

#include "mahjong/rules/table/MahTableState.h"
#include "table/client/MahTableClientInl.h"
#include "table/client/MeldVoiceKey.h"
#include "table/client/logic/MahLogicClient.h"

namespace {
// Stands in for tiles whose faces are not sent. TableTileRows.cpp defines the same value for the
// covered tiles of a concealed kong, so a change has to be made in both places.
constexpr MahTile kFaceDown = 0x72;
constexpr uint8_t kNoSeatByte = 0xFF;   // "none" in the table status bytes

// Also used for the phase history in OnTableStatus, so the bytes are not necessarily tiles. It
// copies exactly the range View() gives and applies no limit of its own.
template <size_t N>
TileList ToTiles(const ByteList<N>& list)
{
    auto v = list.View();
    return TileList(v.begin(), v.end());
}
}  // namespace

// The count comes straight from the record, so it is capped at kMaxSeatMelds and records past the
// cap are dropped without a log line. Each pass starts from a fresh MahMeld, so nothing carries
// over from the previous one.
MeldList MahTableClient::RecordsToMelds(const GameMeldRecord* records, size_t count) const
{
    MeldList melds;
    for (size_t i = 0; i < std::min(count, kMaxSeatMelds); ++i) {
        MahMeld meld;
        RecordToMeld(records[i], meld);
        melds.push_back(meld);
    }
    return melds;
}

// Replaces the seat's melds, hand and drawn tile as a whole rather than merging them with what was
// there. Returns 0 only when the record is refused, before the state is touched.
int MahTableClient::OnSeatHand(const void* record, size_t size)
{
    auto* r = AcceptSeat<GameSeatHandRecord>("OnSeatHand", record, size);
    if (!r)
        return 0;
    MeldList melds = RecordsToMelds(r->melds, r->meldCount);
    TileList drawn;
    // Only the exact value 1 counts as a drawn tile. Otherwise the list stays empty, and storing
    // it below clears a tile left from an earlier draw.
    if (r->hasDrawn == 1)
        drawn.push_back(r->drawnTile);
    MahTableState* state = GetTableState();
    state->SetMelds(r->seat, melds);
    state->SetHand(r->seat, ToTiles(r->hand));
    state->SetDrawnTiles(r->seat, drawn);
    // Takes only the seat, so it works on the stored hand: it has to come after SetHand and before
    // the row is drawn from the state.
    GetLogicClient()->SortHand(r->seat);
    ShowPlayerTiles(ToViewSeat(r->seat), 1);
    return 1;
}

// The counterpart of OnSeatHand for a hand known only by its size. It stores the state but draws
// nothing; the row changes at the next ShowPlayerTiles for this seat.
int MahTableClient::OnSeatHandHidden(const void* record, size_t size)
{
    auto* r = AcceptSeat<GameSeatHandHiddenRecord>("OnSeatHandHidden", record, size);
    if (!r)
        return 0;
    MeldList melds = RecordsToMelds(r->melds, r->meldCount);
    MahTableState* state = GetTableState();
    state->SetMelds(r->seat, melds);
    // Parentheses mean "this many copies": a handCount of 13, if within the cap, gives thirteen
    // 0x72 entries. The cap keeps a large count byte from building an oversized hand.
    state->SetHand(r->seat, TileList(std::min<uint8_t>(r->handCount, kMaxHandTiles), kFaceDown));
    state->SetDrawnTiles(r->seat, r->drawnFlag == 1 ? TileList{kFaceDown} : TileList{});
    return 1;
}

int MahTableClient::OnDraw(const void* record, size_t size)
{
    auto* r = AcceptSeat<GameSeatTileRecord>("OnDraw", record, size);
    if (!r)
        return 0;
    MahTableState* state = GetTableState();
    // The latest phase tells which kind of draw this is. After a flower or any kong it is a
    // replacement draw; after a discard or a finished seat it is the ordinary next tile. The
    // state's draw call runs first, then the seat receives the tile named in the record.
    switch (state->GetPhase(0)) {
    case kPhaseFlower:
    case kPhaseExposedKong:
    case kPhaseConcealedKong:
    case kPhaseAddedKong: state->DrawReplacementTile(); break;
    case kPhaseDiscard:
    // FinishWin pushes this phase, so play goes on after a win with an ordinary draw.
    case kPhaseSeatFinished: state->DrawNextTile(); break;
    // In any other phase the handler returns before the seat gets its tile, so neither the state
    // nor the screen changes.
    default:
        WriteLog(kLogToFile, "table: OnDraw ignored in phase %d", state->GetPhase(0));
        return 0;
    }
    GetLogicClient()->DrawTile(r->seat, r->tile);
    ShowPlayerTiles(ToViewSeat(r->seat), 1);
    ShowWalls(1);
    ShowLastDiscard(0, 0);
    // OnDiscard does not redraw the discard rows, so the latest discard joins its row here, at the
    // next draw. Asking for all seats is cheap, since OrderTileRow skips rows that already stand
    // as ordered.
    ShowDiscards(AllSeats(), 1);
    return 1;
}

int MahTableClient::OnDiscard(const void* record, size_t size)
{
    auto* r = AcceptSeat<GameSeatTileRecord>("OnDiscard", record, size);
    if (!r)
        return 0;
    // Must come before the drawing: ShowLastDiscard takes its seat and tile from the state, not
    // from this record.
    GetLogicClient()->DiscardTile(r->seat, r->tile);
    int16_t view = ToViewSeat(r->seat);
    ShowPlayerTiles(view, 1);
    ShowLastDiscard(1, 0);
    PlayTileVoice(view, r->tile);
    return 1;
}

int MahTableClient::OnFlowerReplace(const void* record, size_t size)
{
    auto* r = AcceptSeat<GameSeatTileRecord>("OnFlowerReplace", record, size);
    if (!r)
        return 0;
    // Applied first because both the hand row and the flower row are read back from the state.
    GetLogicClient()->ReplaceFlower(r->seat, r->tile);
    int16_t view = ToViewSeat(r->seat);
    ShowPlayerTiles(view, 1);
    ShowFlowers(view, 1);
    PlayTileVoice(view, r->tile);
    return 1;
}

// Sets key before looking at the type, so the caller gets a value even for an unknown one. The
// result -1 is reserved for a type outside 1 to 5, in which case no logic call is made.
ActionResult MahTableClient::ApplyMeld(int16_t seat, const MahMeld& meld, uint8_t& key)
{
    MahLogicClient* logic = GetLogicClient();
    key = MeldVoiceKey(meld.type);
    switch (meld.type) {
    case 1: return logic->ApplyChowMeld(seat, meld);
    case 2: return logic->ApplyPungMeld(seat, meld);
    case 3: return logic->ApplyExposedKongMeld(seat, meld);
    case 4: return logic->ApplyConcealedKongMeld(seat, meld);
    case 5: return logic->ApplyAddedKongMeld(seat, meld);
    default: return -1;
    }
}

int MahTableClient::OnMeld(const void* record, size_t size)
{
    auto* r = AcceptSeat<GameSeatMeldRecord>("OnMeld", record, size);
    if (!r)
        return 0;
    MahMeld meld;
    RecordToMeld(r->meld, meld);
    uint8_t key = 0;
    ActionResult result = ApplyMeld(r->seat, meld, key);
    // An unknown type is logged and skipped, yet the record counts as handled, hence 1 and not 0.
    if (result == -1) {
        WriteLog(kLogToFile, "table: OnMeld ignored meld type %d", meld.type);
        return 1;
    }
    int16_t view = ToViewSeat(r->seat);
    // Voice and animation need both an accepted meld and a nonzero key. The redraw below runs even
    // when the logic client turned the meld down, so the row follows the state either way.
    if (result == kActionOk && key) {
        PlayActionVoice(view, key);
        PlayActionAnimation(view, key);
    }
    ShowPlayerTiles(view, 1);
    // The discard (claimed or not) lingers its moment, as after a draw.
    ShowLastDiscard(0, 0);
    return 1;
}

// One seat's win: its finish order is one more than the seats already
// finished. A seat that has finished already does not win again, and a win
// the logic client refuses without finishing the seat (a wrong phase)
// changes nothing. A hand the calculator cannot value still finishes the
// seat: the server named the winner.
bool MahTableClient::ApplyOneWin(int16_t seat)
{
    MahTableState* state = GetTableState();
    if (state->GetSeatStatus(seat) != 0) {
        WriteLog(kLogToFile, "table: win of seat %d refused: finished already", seat);
        return false;
    }
    // Counted before ApplyWin, which can mark this seat as finished. With two seats finished the
    // order becomes 2 + 1 = 3; counting afterwards would include the winner and give 4.
    uint16_t finished = state->CountSeatsWithStatus();
    ActionResult result = GetLogicClient()->ApplyWin(seat);
    if (state->GetSeatStatus(seat) == 0) {
        WriteLog(kLogToFile, "table: win of seat %d refused (%d)", seat, result);
        return false;
    }
    state->SetFinishOrder(seat, static_cast<uint8_t>(finished + 1));
    return true;
}

// Runs once per record, after all its winners are marked. Called per winner, it could pass the
// turn to a seat that wins next in the same list, and would push the phase several times.
void MahTableClient::FinishWin()
{
    MahTableState* state = GetTableState();
    for (int16_t s = 0; s < GetPlayerCount(); ++s)
        state->SetSeatValue2(s, 0);
    int16_t current = state->GetCurrentSeat();
    // The turn moves only off a seat that has finished. A current seat of -1, stored by
    // OnTableStatus for "none", fails the check and stays.
    if (IsValidSeat(current) && state->GetSeatStatus(current) != 0)
        state->SetCurrentSeat(GetLogicClient()->NextActiveSeat(current));
    state->PushPhase(kPhaseSeatFinished);
}

int MahTableClient::OnWin(const void* record, size_t size)
{
    auto* r = AcceptSeat<GameSeatRecord>("OnWin", record, size);
    if (!r)
        return 0;
    // A refused win leaves here, before the turn moves, a phase is pushed or a voice is played.
    if (!ApplyOneWin(r->seat))
        return 0;
    FinishWin();
    int16_t view = ToViewSeat(r->seat);
    ShowPlayerTiles(view, 1);
    PlayActionVoice(view, kActWin);
    PlayActionAnimation(view, kActWin);
    return 1;
}

int MahTableClient::OnWinners(const void* record, size_t size)
{
    auto* r = Accept<GameWinnersRecord>("OnWinners", record, size);
    if (!r)
        return 0;
    bool any = false;
    std::vector<int16_t> seen;
    // A bad or repeated seat is skipped without dropping the rest. With nobody finished yet and
    // both wins accepted, the list 2, 2, 1 gives seat 2 order 1 and seat 1 order 2, so the list
    // order sets the finish order.
    for (uint8_t seat : r->seats.View()) {
        // Each seat wins once, however often the list names it.
        if (!CheckSeat("OnWinners", seat) || std::find(seen.begin(), seen.end(), seat) != seen.end())
            continue;
        seen.push_back(seat);
        if (ApplyOneWin(seat)) {
            any = true;
            ShowPlayerTiles(ToViewSeat(seat), 1);
        }
    }
    // If no win was accepted, the turn and the phase history stay as they were.
    if (!any)
        return 0;
    FinishWin();
    return 1;
}

int MahTableClient::OnRoundInfo(const void* record, size_t size)
{
    auto* r = Accept<GameRoundInfoRecord>("OnRoundInfo", record, size);
    // The dealer is checked before the first write, so a record with a bad seat changes none of
    // the round values.
    if (!r || !CheckSeat("OnRoundInfo", r->dealerSeatRaw))
        return 0;
    MahTableState* state = GetTableState();
    state->SetRoundValue1(r->value1);
    state->SetRoundValue2(r->value2);
    state->SetRoundValue3(r->value3);
    state->SetRoundValue4(r->value4);
    // A letter the table does not know is not stored, and no stale wind is
    // shown in its place.
    bool windKnown = state->SetRoundWind(r->roundWind);
    state->SetDealer(r->dealerSeatRaw);
    state->SetBaseScore(r->baseScore);
    state->SetRoundValue5(r->value5);
    ShowRoundWind(windKnown ? 1 : 0);
    ShowSeatWinds(1);
    ShowBaseScore(1);
    return 1;
}

int MahTableClient::OnTableStatus(const void* record, size_t size)
{
    auto* r = Accept<GameTableStatusRecord>("OnTableStatus", record, size);
    if (!r)
        return 0;
    // The last discarder and the seat on turn are seats or "none" (0xFF);
    // anything else would later index the seats, so the record is dropped.
    for (uint8_t seat : {r->lastDiscarderSeatRaw, r->currentSeatRaw})
        if (seat != kNoSeatByte && !CheckSeat("OnTableStatus", seat))
            return 0;
    // The state holds "none" as -1, which IsValidSeat rejects; stored as 255, the byte would look
    // like a seat number.
    auto seatOf = [](uint8_t b) { return b == kNoSeatByte ? int16_t{-1} : int16_t{b}; };
    MahTableState* state = GetTableState();
    // OnDraw reads this history through GetPhase, so it decides how the next draw is handled.
    // Nothing is redrawn here.
    state->SetPhaseHistory(ToTiles(r->phases));
    state->SetFlowerTile(r->flowerTile);
    state->SetLastDiscard(r->lastDiscard);
    state->SetLastDrawnTile(r->lastDrawnTile);
    state->SetKongTile(r->kongTile);
    state->SetLastDrawPosition(r->lastDrawPosition);
    state->SetLastDiscarder(seatOf(r->lastDiscarderSeatRaw));
    state->SetCurrentSeat(seatOf(r->currentSeatRaw));
    return 1;
}

int MahTableClient::OnSeatFlowers(const void* record, size_t size)
{
    auto* r = AcceptSeat<GameSeatFlowersRecord>("OnSeatFlowers", record, size);
    if (!r)
        return 0;
    GetTableState()->SetSeatFlowers(r->seat, ToTiles(r->flowers));
    return 1;
}

// Stores only. The row appears with the next ShowDiscards, for instance the one in OnDraw.
int MahTableClient::OnSeatDiscards(const void* record, size_t size)
{
    auto* r = AcceptSeat<GameSeatTilesRecord>("OnSeatDiscards", record, size);
    if (!r)
        return 0;
    GetTableState()->SetDiscardsOnTable(r->seat, ToTiles(r->tiles));
    return 1;
}

int MahTableClient::OnWinFans(const void* record, size_t size)
{
    auto* r = AcceptSeat<GameWinFansRecord>("OnWinFans", record, size);
    if (!r)
        return 0;
    FanCountList fans;
    // The sent count is capped at the length of the record's array, so a larger one cannot read
    // past it. A count of 0 stores an empty list.
    for (size_t i = 0; i < std::min<size_t>(r->count, std::size(r->fans)); ++i)
        fans.push_back({static_cast<uint16_t>(r->fans[i].fanId), r->fans[i].count});
    GetTableState()->SetWinFans(r->seat, fans);
    return 1;
}

int MahTableClient::OnTableText(const void* record, size_t size)
{
    auto* r = Accept<GameTableTextRecord>("OnTableText", record, size);
    if (!r)
        return 0;
    // The text may fill its field with no terminator, so the length is searched for only within
    // the field.
    GetTableState()->SetTableText(std::string(r->text, strnlen(r->text, sizeof r->text)));
    return 1;
}

// Shared by the three handlers below; activate picks the logic call and handler is the name passed
// to the record check. Returns 0 when the record is refused or there is no own player, but 1 when
// the logic client declines, in which case nothing is drawn.
int MahTableClient::DeclareReadyCommon(const char* handler, const void* record, size_t size, bool activate)
{
    auto* r = AcceptSeat<GameSeatRecord>(handler, record, size);
    if (!r)
        return 0;
    auto own = OwnPlayer();
    if (!own)
        return 0;
    // The reveal flag is set only for the player's own seat, and not while that player is away.
    bool reveal = r->seat == own->seat && own->state != kPlayerAway;
    ActionResult result = activate ? GetLogicClient()->ActivateReadyHand(r->seat, reveal)
                                   : GetLogicClient()->ApplyDeclareReady(r->seat, reveal);
    if (result != kActionOk)
        return 1;
    int16_t view = ToViewSeat(r->seat);
    ShowPlayerTiles(view, 1);
    ShowWaitSign(view, 1);
    return 1;
}

int MahTableClient::OnDeclareReady(const void* record, size_t size)
{
    return DeclareReadyCommon("OnDeclareReady", record, size, false);
}

int MahTableClient::OnDeclareReady2(const void* record, size_t size)
{
    return DeclareReadyCommon("OnDeclareReady2", record, size, false);
}

int MahTableClient::OnReadyActive(const void* record, size_t size)
{
    return DeclareReadyCommon("OnReadyActive", record, size, true);
}

int MahTableClient::OnReadyTiles(const void* record, size_t size)
{
    auto* r = AcceptSeat<GameSeatTilesRecord>("OnReadyTiles", record, size);
    if (!r)
        return 0;
    // ShowPlayerTiles reads this list back and marks the matching hand and drawn tiles with the
    // alternate look. An empty list leaves the row unmarked.
    GetTableState()->SetReadyHandTiles(r->seat, ToTiles(r->tiles));
    ShowPlayerTiles(ToViewSeat(r->seat), 1);
    return 1;
}
