// The view part of the game stream: what the game area does with each record
// after the table client has had it (flash, round result, base score, table
// mode, quick phrases, seat draws, declarations, signs, scores and the
// show-hand exchange), and the two records it sends itself.
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "engine/LogFile.h"
#include "engine/gui/uiTextCtrl.h"
#include "mahjong/fans/MahFanCalc.h"
#include "mahjong/rules/table/MahTableState.h"
#include "table/client/GameMessageSchema.h"
#include "table/client/InputStream.h"
#include "table/client/OutputStream.h"
#include "table/client/logic/MahLogicClient.h"
#include "table/game/EndPanel.h"
#include "table/game/GameAreaGui.h"
#include "table/game/GameAreaServices.h"
#include "table/game/GameLogicClient.h"
#include "table/game/GameTableClient.h"
#include "table/game/ViewRecords.h"

namespace {
constexpr uint32_t kResultLineColour = 0xFF00FF;
// Ids for SetCountdown, not durations. ShowEndPanel starts the first for one second and stops the
// second; DropPendingSettlement stops the first.
constexpr uint32_t kEndCountdown = 18, kMakeHandCountdown = 1;
// Equals 30, so a flag byte of 1 does not flash the window while 3 does, because it also carries
// bit 1.
constexpr uint8_t kFlashMask = 2 | 4 | 8 | 16;
constexpr const char kRule[] = "--------------------";
// Bytes of sendBuffer_ that each message's OutputStream may fill. The senders return 0 if the
// writing throws biosexception.
constexpr size_t kShowHandRequestRoom = 42, kShowHandAnswerRoom = 9;

// bid becomes the upper 32 bits: nid 5 with bid 1 gives 4294967301. The cast must come before the
// shift, as shifting a 32-bit value by 32 is undefined.
uint64_t PairToId(uint32_t nid, uint32_t bid) { return static_cast<uint64_t>(bid) << 32 | nid; }

// snprintf cuts the line at 159 bytes, so a long name cannot run past the buffer.
std::string ScoreLine(const std::string& name, int64_t score, bool trailingSpace)
{
    char line[160];
    std::snprintf(line, sizeof line, trailingSpace ? "%s : %" PRId64 " " : "%s : %" PRId64, name.c_str(), score);
    return line;
}

// Reads a record with its reader; false (and a log line) when the body is
// too short or a text too long.
template <class Record, class Reader>
bool ReadRecord(const char* what, const uint8_t* data, size_t size, Record& out, Reader reader)
{
    // Readers report trouble by throwing; both exception types end here, so handlers deal with a
    // bool alone. After false, out may be partly filled and must not be used.
    try {
        InputStream in(data, size);
        reader(in, out);
        return true;
    } catch (const biosexception&) {
    } catch (const agproexception&) {
    }
    WriteLog(kLogToFile, "GameArea => %s: a record of %zu bytes does not read; dropped", what, size);
    return false;
}

// With wanted 5, a body of 6 bytes passes if atLeast is true and is logged and refused if it is
// false. Handlers call this before they index data, since nothing earlier checks the length.
bool SizeIs(const char* what, size_t size, size_t wanted, bool atLeast)
{
    if (atLeast ? size >= wanted : size == wanted)
        return true;
    WriteLog(kLogToFile, "GameArea => %s: a record of %zu bytes (%s %zu); dropped", what, size,
             atLeast ? "at least" : "exactly", wanted);
    return false;
}

// Copies instead of casting because the number may lie at an odd offset, such as data + 1 in
// OnSeatSign. The bytes are taken in the machine's own order.
int32_t ReadI32(const uint8_t* p)
{
    int32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
}  // namespace

// Passes on the handler's result. A null pointer with size 0 gets through this check, so each
// handler must test the size before it touches data.
int GameAreaGui::OnViewMessage(uint16_t type, const uint8_t* data, size_t size)
{
    if (data == nullptr && size != 0)
        return 0;
    switch (type) {
    case kViewFlash: return OnFlashMessage(data, size);
    case kViewRoundResult: return OnRoundResult(data, size);
    case kViewBaseScore: return OnBaseScore(data, size);
    case kViewTableMode: return OnTableMode(data, size);
    case kViewQuickPhrase: return OnQuickPhrase(data, size);
    case kViewSeatDraw: return OnSeatDraw(data, size);
    case kViewDeclareFirst: return OnDeclareFirst(data, size);
    case kViewDeclareSecond: return OnDeclareSecond(data, size);
    case kViewSeatSign: return OnSeatSign(data, size);
    case kViewSeatScores: return OnSeatScores(data, size);
    case kViewShowHandRequest: return OnShowHandMessage(data, size);
    case kViewShowHandAnswer: return OnShowHandRefused(data, size);
    default:
        // The table client has read its own messages already; anything else
        // has no reader in this game.
        if (FindGameMessage(GameWireDirection::ServerToClient, type) == nullptr)
            WriteLog(kLogToFile, "GameArea => game message %u is not known; ignored", static_cast<unsigned>(type));
        // The result is the same for a type the schema knows and for an unknown one; only the
        // unknown one leaves a log line.
        return 0;
    }
}

// The body must be exactly 5 bytes although only two are used: byte 0 is compared with the own
// server seat and byte 1 is tested against the flash mask. A message for another seat still
// returns 1.
int GameAreaGui::OnFlashMessage(const uint8_t* data, size_t size)
{
    if (!SizeIs("518", size, 5, false))
        return 0;
    const int16_t own = OwnServerSeat();
    if (own >= 0 && data[0] == own && (data[1] & kFlashMask) != 0)
        FlashIfInBackground();
    return 1;
}

// Besides filling result it prints the score lines and may place the win tag. The client and its
// state are used without null checks, so the caller must have tested IsTableReady first. A kind
// other than 0, 1, 2, 3 or 5 gets just the common fields and no chat lines.
void GameAreaGui::FillRoundResult(const RoundResultRecord& record, EndResult& result)
{
    GameTableClient* client = GetTableClient();
    MahTableState* state = client->GetTableState();
    result.kind = record.kind;
    result.dealer = static_cast<int16_t>(state->GetDealer());
    result.baseScore = state->GetBaseScore();
    result.roundValue = state->GetRoundValue5();
    result.liable = static_cast<int16_t>(record.liable);
    // A seat without a player keeps the id that EndResult starts with.
    for (int s = 0; s < kViewSeats; ++s)
        if (const auto player = FindPlayerAtSeat(s))
            result.ids[s] = player->id;
    // Kind 0 has no winner or fans. The line for seatA carries the record's text in place of a
    // player's name: with seatA 2, seats 0, 1 and 3 print their names, and names[2] is left unset.
    if (record.kind == 0) {
        for (int s = 0; s < kViewSeats; ++s)
            result.scores[s] = record.scores[s];
        result.specialSeat = static_cast<int16_t>(record.seatA);
        result.specialText = record.text;
        PrintChat(kRule, kResultLineColour);
        for (int s = 0; s < kViewSeats; ++s) {
            if (s == record.seatA) {
                PrintChat(ScoreLine(record.text, record.scores[s], false), kResultLineColour);
            } else if (const auto player = FindPlayerAtSeat(s)) {
                result.names[s] = client->GetSeatName(static_cast<int16_t>(s));
                PrintChat(ScoreLine(player->name, record.scores[s], false), kResultLineColour);
            }
        }
        PrintChat(kRule, kResultLineColour);
        PrintChat("", kResultLineColour);
        return;
    }
    // Kind 4 and anything above 5 stop here, before a winner is looked up.
    if (!(record.kind >= 1 && record.kind <= 3) && record.kind != 5)
        return;
    result.scores = record.scores;
    result.values = record.values;
    // The winner comes from the table state's finish order, not from the record, so that state
    // must be up to date when the result arrives.
    result.winner = state->FindSeatByFinishOrder(1);
    PlaceWinTag(ToViewSeat(result.winner));
    FanCountList fans;
    MahFanCalc* calc = client->GetFanCalc();
    // Names and points are appended together, so entry i of fanNames belongs to entry i of
    // fanPoints. Without a calculator, or when the state has no fans for the winner, both stay as
    // they were.
    if (calc != nullptr && state->GetWinFans(result.winner, fans))
        for (const FanCount& fan : fans) {
            result.fanNames.push_back(calc->GetFanName(fan.fanId));
            result.fanPoints.push_back(static_cast<uint8_t>(calc->GetFanPoints(fan.fanId)));
        }
    // Only kind 1 gets a winnerName and only kinds 2 and 3 get a winSource; kind 5 gets neither.
    if (record.kind == 1)
        result.winnerName = client->GetSeatName(result.winner);
    if (record.kind == 2 || record.kind == 3)
        result.winSource = static_cast<int16_t>(state->GetSeatCounter(result.winner));
    for (int s = 0; s < kViewSeats; ++s)
        result.names[s] = client->GetSeatName(static_cast<int16_t>(s));
    PrintChat(kRule, kResultLineColour);
    PrintChat("本局输赢:", kResultLineColour);
    // Empty seats are left out of the chat, although the loop above asked for a name for all of
    // them.
    for (int s = 0; s < kViewSeats; ++s)
        if (const auto player = FindPlayerAtSeat(s))
            PrintChat(ScoreLine(player->name, record.scores[s], true), kResultLineColour);
    PrintChat(kRule, kResultLineColour);
    PrintChat("", kResultLineColour);
}

// Returns 0 even after the panel was shown, so the result cannot be used to tell success.
int GameAreaGui::OnRoundResult(const uint8_t* data, size_t size)
{
    RoundResultRecord record;
    if (!ReadRecord("1026", data, size, record, ReadRoundResult) || !IsTableReady())
        return 0;
    EndResult result;
    FillRoundResult(record, result);
    ShowEndPanel(result);
    return 0;
}

// Each BringToFront puts its control above those raised before it, so the order from the panel to
// the banner decides what covers what. The panel is raised first, so that the buttons end up above
// it.
void GameAreaGui::ShowEndPanel(const EndResult& result)
{
    // This flag and the countdown started below go together: DropPendingSettlement clears the one
    // and stops the other.
    settlementPending_ = true;
    winTagGone_ = false;
    if (services_ != nullptr)
        services_->SetCountdown(kEndCountdown, 1);
    if (endPanel_ != nullptr) {
        endPanel_->HideAll();
        endPanel_->ShowResult(result);
        endPanel_->CenterIn(this, 0, 0);
        endPanel_->BringToFront();
        endPanel_->SetDraggable(1);
        // Its friend strip lies over it (placed each frame while it shows).
        if (endFriends_ != nullptr)
            endFriends_->BringToFront();
    }
    // The start button for the next hand and the room's enter buttons (换座)
    // beside it sit over the settlement; they must stay above the panel or
    // no click could reach them.
    if (startButton_ != nullptr)
        startButton_->BringToFront();
    if (GUI* enterButtons = FindIn("GV", "KW_BUFFER_ENTER_BTNS"))
        enterButtons->BringToFront();
    RaiseBanner();
    // The logic client is reached through the table client, so this step is skipped when the table
    // is not ready; the panel and the countdowns are handled regardless.
    if (IsTableReady())
        GetTableClient()->GetLogicClient()->ClearMakeHandStage();
    if (services_ != nullptr)
        services_->SetCountdown(kMakeHandCountdown, 0);
}

// The person ready for the next hand, or the next hand begun, before the
// settlement's countdown ran out: the settlement stays away.
void GameAreaGui::DropPendingSettlement()
{
    // Reverses the flag and the countdown set by ShowEndPanel. The panel itself is not hidden
    // here.
    settlementPending_ = false;
    heldEnterButtons_ = 0;
    if (services_ != nullptr)
        services_->SetCountdown(kEndCountdown, 0);
}

// The seal lies in the room the speech bubbles' places leave, clear of
// the tiles, the names and the settlement: for the left and top seats
// between the left and top bubbles, for the right seat between the top and
// right ones, for the own seat after the own bubble.
void GameAreaGui::PlaceWinTag(int view)
{
    // A view outside 0 to 3, as an unseated winner could give, leaves the tag and winTagView_
    // unchanged.
    if (winTag_ == nullptr || view < 0 || view > 3)
        return;
    winTagView_ = view;
    // Falls back to the fixed area width while the control reports no width of its own.
    const int32_t width = GetWidth() > 0 ? GetWidth() : kAreaWidth;
    const int32_t w = winTag_->GetWidth(), h = winTag_->GetHeight();
    // The own seat's tag stands 6 pixels lower than the name's bottom edge: a name at Y 500 that
    // is 20 high gives a foot of 526, and a tag 60 high is put at Y 466. Without a name control
    // the area's height is the foot.
    if (view == 1) {
        GUI* name = Find("KW_PLAYER_NAME_1");
        const int32_t foot = name != nullptr ? name->GetY() + name->GetHeight() + 6 : GetHeight();
        winTag_->SetPos(NameEdge(1, true) + 3 * kBubbleGap + BubbleMaxWidth(1), foot - h);
        return;
    }
    // Edges of the widest bubble the top seat may have, centred: an area 1000 wide and a bubble of
    // 200 give 400 and 600.
    const int32_t topLeft = (width - BubbleMaxWidth(3)) / 2, topRight = (width + BubbleMaxWidth(3)) / 2;
    // View 2 uses the room from the top bubble's right edge to the right seat's bubble. Views 0
    // and 3 share the room from the left seat's bubble to the top bubble's left edge.
    const int32_t from = view == 2 ? topRight : NameEdge(0, true) + kBubbleGap + BubbleMaxWidth(0);
    const int32_t to = view == 2 ? NameEdge(2, false) - kBubbleGap - BubbleMaxWidth(2) : topLeft;
    // Centres the tag in that room, its bottom on the bubble row's foot. From 200 to 400 with a
    // tag 100 wide gives X 250.
    winTag_->SetPos((from + to - w) / 2, BubbleRowFoot() - h);
}

// The body is read by offset: the base score at 0, the multiplier at 4 and a 16-bit kind at 8.
int GameAreaGui::OnBaseScore(const uint8_t* data, size_t size)
{
    if (!SizeIs("1029", size, kBaseScoreSize, false))
        return 0;
    BaseScoreRecord record;
    record.baseScore = ReadI32(data);
    record.multiplier = ReadI32(data + 4);
    // The low byte comes first: bytes 2 and 0 make kind 2.
    record.kind = static_cast<uint16_t>(data[8] | data[9] << 8);
    // Each control is looked up only if the one before it was found, so a single test of capText
    // covers all five. A layout lacking one returns 0 before anything on screen changes.
    GUI* fen = Find("BaseFen");
    GUI* ag = fen != nullptr ? Find("BaseAg") : nullptr;
    uiTextCtrl* base = ag != nullptr ? FindText("BaseText") : nullptr;
    GUI* cap = base != nullptr ? Find("Cap") : nullptr;
    uiTextCtrl* capText = cap != nullptr ? FindText("CapTopText") : nullptr;
    if (capText == nullptr)
        return 0;
    // Kind 1 shows BaseFen and kind 2 shows BaseAg; any other kind hides both while the number and
    // the cap still appear.
    fen->Show(record.kind == 1 ? 1 : 0);
    ag->Show(record.kind == 2 ? 1 : 0);
    base->SetTextFormat("%d", record.baseScore);
    base->Show(1);
    cap->Show(1);
    capText->SetTextFormat("%d倍", record.multiplier);
    capText->Show(1);
    return 1;
}

// Only the first byte is used; a longer body is accepted. Without a table client the mode is
// dropped, yet the result is 1.
int GameAreaGui::OnTableMode(const uint8_t* data, size_t size)
{
    if (!SizeIs("1030", size, 1, true))
        return 0;
    if (GameTableClient* client = GetTableClient())
        client->SetTableMode(data[0]);
    return 1;
}

int GameAreaGui::OnSeatDraw(const uint8_t* data, size_t size)
{
    if (!SizeIs("1032", size, 2, true) || !IsTableReady())
        return 0;
    // The seat is checked before the wall is touched: a bad seat changes
    // nothing.
    const int seat = data[0];
    if (seat >= kViewSeats) {
        WriteLog(kLogToFile, "GameArea => 1032: seat %d is not at the table; dropped", seat);
        return 0;
    }
    GameTableClient* client = GetTableClient();
    // The table state takes the next tile first and the logic client then gives data[1] to the
    // seat. The display calls come after both, so that they draw the changed hand and walls.
    client->GetTableState()->DrawNextTile();
    client->GetLogicClient()->DrawTile(static_cast<int16_t>(seat), data[1]);
    client->ShowPlayerTiles(ViewOf(seat), 1);
    client->ShowWalls(1);
    client->ShowLastDiscard(0, 0);
    client->ShowDiscards(client->AllSeats(), 1);
    return 1;
}

namespace {
// Tells Declare which of the logic client's two declaration calls to make, so messages 1033 and
// 1034 can share the rest.
enum class Declaration { kFirst, kSecond };
}

// Returns 1 only if the logic client accepts the declaration. A body too short, a table not ready,
// no own player or a seat outside the table gives 0 with no change.
static int Declare(GameAreaGui& area, const char* what, const uint8_t* data, size_t size, Declaration which)
{
    if (!SizeIs(what, size, 1, true) || !area.IsTableReady())
        return 0;
    const auto own = area.GetOwnPlayer();
    const int seat = data[0];
    if (!own || seat >= kViewSeats)
        return 0;
    // The own seat counts as own only while its player is not marked away; otherwise the
    // declaration is applied as another player's.
    const bool isOwn = seat == own->seat && own->state != kPlayerAway;
    GameTableClient* client = area.GetTableClient();
    // An unchecked downcast: it holds only while the table client's logic object really is a
    // GameLogicClient.
    auto* logic = static_cast<GameLogicClient*>(client->GetLogicClient());
    const ActionResult refused = which == Declaration::kFirst
                                     ? logic->ApplyDeclareReadyB(static_cast<int16_t>(seat), isOwn)
                                     : logic->ApplyDeclareReadyC(static_cast<int16_t>(seat), isOwn);
    // Zero means accepted. Any other result returns before the tiles or the wait sign are touched.
    if (refused != 0)
        return 0;
    const int16_t view = static_cast<int16_t>(area.ToViewSeat(seat));
    client->ShowPlayerTiles(view, 1);
    client->ShowWaitSign(view, 1);
    return 1;
}

int GameAreaGui::OnDeclareFirst(const uint8_t* data, size_t size)
{
    return Declare(*this, "1033", data, size, Declaration::kFirst);
}

int GameAreaGui::OnDeclareSecond(const uint8_t* data, size_t size)
{
    return Declare(*this, "1034", data, size, Declaration::kSecond);
}

// Needs five bytes: the seat at 0 and a 32-bit value from offset 1.
int GameAreaGui::OnSeatSign(const uint8_t* data, size_t size)
{
    if (!SizeIs("1035", size, 5, true) || !IsTableReady())
        return 0;
    // The seat must be one at the table: the player count itself would
    // address every seat's sign.
    if (data[0] >= kViewSeats) {
        WriteLog(kLogToFile, "GameArea => 1035: seat %d is not at the table; dropped", data[0]);
        return 0;
    }
    const int32_t value = ReadI32(data + 1);
    // A negative value shows no sign but still counts as handled.
    if (value >= 0)
        GetTableClient()->ShowGouSign(data[0], value, 1);
    return 1;
}

int GameAreaGui::OnSeatScores(const uint8_t* data, size_t size)
{
    SeatScoresRecord record;
    // The length is tested before the reader runs, and the table after it, so a bad record is
    // logged even while no table is ready.
    if (!SizeIs("1036", size, kSeatScoresSize, true) || !ReadRecord("1036", data, size, record, ReadSeatScores) ||
        !IsTableReady())
        return 0;
    // The seat indexes the record's four entries.
    if (record.seat >= kViewSeats) {
        WriteLog(kLogToFile, "GameArea => 1036: seat %u is not at the table; dropped", record.seat);
        return 0;
    }
    // Only the entry of the named seat is used: seat 2 takes round[2] and total[2], and the view
    // seat decides where they are shown.
    SetHistoryScores(ToViewSeat(record.seat), record.round[record.seat], record.total[record.seat]);
    return 1;
}

// --- The show-hand exchange ---

int GameAreaGui::OnShowHandMessage(const uint8_t* data, size_t size)
{
    ShowHandRequestRecord record;
    if (!ReadRecord("1038", data, size, record, ReadShowHandRequest))
        return 0;
    // A record with an empty name, such as RequestShowHands sends, is not queued. The ids go in
    // with idSecond first, and OnShowHandRequest relies on that order.
    if (record.name[0] != '\0')
        showHandQueue_.PushPair(static_cast<int32_t>(record.idSecond), static_cast<int32_t>(record.idFirst));
    return 1;
}

// Turns a queued pair into the question box. A player the host does not know ends it before the
// queue is paused, so that pair is dropped and the queue is not held up by it.
void GameAreaGui::OnShowHandRequest(const DeferredPairQueue::Pair& pair)
{
    const uint32_t p = static_cast<uint32_t>(pair.first), q = static_cast<uint32_t>(pair.second);
    // q holds idFirst and p holds idSecond, so idSecond becomes the upper half of the id, as it
    // does in OnShowHandRefused.
    const auto player = host_ != nullptr ? host_->PlayerById(PairToId(q, p)) : std::nullopt;
    if (!player)
        return;
    // The queue is paused while the box is open, and the pair is kept so that the answer can be
    // matched to the one who asked.
    showHandQueue_.SetPaused(true);
    pendingShowHand_ = pair;
    OpenBox("MSGBOX2");
    if (uiTextCtrl* text = FindText("MGTEXT2"))
        text->SetTextFormat("%s 请求看牌？", player->name.c_str());
}

// Sends the request with no name and zero ids, then hides the button whether or not the sending
// worked.
void GameAreaGui::RequestShowHands()
{
    SendShowHandRequest(0, "", 0, 0);
    ShowByKeyword("KW_BTN_AGREE", 0);
}

// Returns 1 when the host's send reports 0. Both show-hand senders write into the same sendBuffer_
// and lastSendLength_, so each call replaces the message before it.
int GameAreaGui::SendShowHandRequest(uint16_t value, const char* name, uint32_t idFirst, uint32_t idSecond)
{
    ShowHandRequestRecord record;
    record.value = value;
    // Cuts a name that is too long and ends it with a zero byte; a null name is sent as an empty
    // one.
    std::snprintf(record.name, sizeof record.name, "%s", name != nullptr ? name : "");
    record.idFirst = idFirst;
    record.idSecond = idSecond;
    try {
        OutputStream out(sendBuffer_, kShowHandRequestRoom);
        WriteShowHandRequest(out, record);
        lastSendLength_ = static_cast<uint16_t>(out.Written());
    } catch (const biosexception&) {
        return 0;
    }
    // Tested after the writing, so the buffer and its length hold the finished message even if
    // there is no host to send it.
    if (host_ == nullptr)
        return 0;
    return host_->SendGameData(kViewShowHandRequest, {sendBuffer_, lastSendLength_}) == 0 ? 1 : 0;
}

// The ids keep the record's order, idFirst then idSecond; swapping them would name another player.
int GameAreaGui::SendShowHandAnswer(uint8_t agree, uint32_t idFirst, uint32_t idSecond)
{
    try {
        OutputStream out(sendBuffer_, kShowHandAnswerRoom);
        WriteShowHandAnswer(out, {agree, idFirst, idSecond});
        lastSendLength_ = static_cast<uint16_t>(out.Written());
    } catch (const biosexception&) {
        return 0;
    }
    if (host_ == nullptr)
        return 0;
    return host_->SendGameData(kViewShowHandAnswer, {sendBuffer_, lastSendLength_}) == 0 ? 1 : 0;
}

int GameAreaGui::OnShowHandRefused(const uint8_t* data, size_t size)
{
    ShowHandAnswerRecord record;
    if (!SizeIs("1039", size, kShowHandAnswerSize, true) ||
        !ReadRecord("1039", data, size, record, ReadShowHandAnswer) || host_ == nullptr)
        return 0;
    // The answer's agree byte is not read: only refusals reach this client.
    const auto player = host_->PlayerById(PairToId(record.idFirst, record.idSecond));
    // The text control is looked up before the box is opened, so an unknown player or a layout
    // without the text opens no empty box.
    uiTextCtrl* text = player ? FindText("MGTEXT3") : nullptr;
    if (text == nullptr)
        return 0;
    OpenBox("MSGBOX3");
    text->SetTextFormat("%s 不同意看牌", player->name.c_str());
    text->CenterIn(this, 0, 0);
    return 1;
}
