// Players who change seats between hands (换座: every moved player's record,
// then framework message 6 for each) take their names to their new seats.
// The last hand's tiles never stay under another player's name: the table
// clears (the win tag, the dice, the base-score plaque and the speech
// bubbles with it) while the settlement stays up, still naming the hand's
// players, each friend pair on its own player's row. A seat whose holder
// stays or a player leaving leave the tiles where they are, and so does a
// new holder during a hand: the tiles are the seat's, whoever plays it.
#include <map>
#include <string>
#include <vector>

#include "mahjong/rules/table/MahTableState.h"
#include "table/client/GameMessageType.h"
#include "table/game/EndPanel.h"
#include "table/game/ViewRecords.h"
#include "tests/table/game/GameAreaFixture.h"

namespace {

using SeatChangeTest = GameAreaFixture;

// The own player (id 102) sits at server seat 2, view seat 1: server seats
// 0, 1, 3 are view seats 3, 0, 2.
constexpr int kOwnSeat = 2;

std::string Seat(const char* stem, int view) { return stem + std::to_string(view); }
std::string LabelText(const uiTextCtrl* t) { return t != nullptr && t->GetText() != nullptr ? t->GetText() : ""; }

TEST_F(SeatChangeTest, NoSeatShowsAnotherPlayersTilesAfterASeatChange)
{
    // Moves: player id -> new server seat; a newcomer is an id above 199.
    // When: under the settlement, in the second before it comes up, or
    // during a hand.
    enum When { kSettled, kPending, kInHand };
    struct Row {
        const char* name;
        std::map<uint64_t, int> moves;
        When when;
        bool cleared;
    } rows[] = {
        {"the others move one seat on", {{100, 1}, {101, 3}, {103, 0}}, kSettled, true},
        {"two of them swap", {{100, 3}, {103, 0}}, kSettled, true},
        {"the own player moves", {{102, 0}, {100, 2}}, kSettled, true},
        {"a newcomer takes a seat", {{200, 0}}, kSettled, true},
        {"the others move before the settlement comes up", {{100, 1}, {101, 3}, {103, 0}}, kPending, true},
        {"a record sent again in place", {{101, 1}}, kSettled, false},
        {"a player leaves", {{100, -1}}, kSettled, false},
        {"a newcomer takes a seat during a hand", {{200, 0}}, kInHand, false},
    };
    MahTableState& state = *Client().GetTableState();
    std::vector<uint8_t> plaque;
    Put<int32_t>(plaque, 10);
    Put<int32_t>(plaque, 1);
    Put<uint16_t>(plaque, 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.SeatFour(kOwnSeat);
        for (int v = 0; v < 4; ++v)
            host.Control(Seat("KW_BTN_END_FRIEND_", v))->Show(v != 1);
        ASSERT_EQ(1, Table(GM_HAND_START, {0}));
        for (int s = 0; s < 4; ++s) {
            state.SetHand(static_cast<int16_t>(s), TileList(13, static_cast<MahTile>(0x11 + s)));
            state.SetDiscardsOnTable(static_cast<int16_t>(s), TileList(3, static_cast<MahTile>(0x21 + s)));
        }
        state.SetFinishOrder(1, 1);
        if (row.when == kInHand) {
            state.SetMakeHandStage(10);
            Client().ShowPlayerTiles(Client().AllSeats(), 1);
        } else {
            ASSERT_EQ(1, Table(GM_HAND_FINISH, {0}));
            ASSERT_EQ(0, View(kViewRoundResult, RoundResult(2, 0, 9, "")));
        }
        if (row.when == kSettled) {
            area->OnCountdown(18u, 0u);
            ASSERT_TRUE(Shown("TAGTYPE_MJJ"));
        }
        Client().ShowDiscards(Client().AllSeats(), 1);
        ASSERT_EQ(1, View(kViewBaseScore, plaque));
        Client().ShowDice({3, 5});
        // A phrase just said at the left seat (its bubble is up 3 seconds).
        host.Control("QP_SPEAK_0")->Show(1);
        host.RunFrames(1);
        // Who played at each view seat, by name.
        std::string owners[4];
        for (int v = 0; v < 4; ++v) {
            owners[v] = host.players.at(Client().ToServerSeat(static_cast<int16_t>(v))).name;
            ASSERT_TRUE(Shown(Seat("KW_PLAYER_MAH_", v)) && Shown(Seat("KW_OUT_MAH_", v))) << v;
        }
        const ::EndPanel* panel = area->GetEndPanel();
        const std::string headline = LabelText(panel->Line(0));

        // The framework: the records first, then message 6 for each player.
        std::map<int, TablePlayer> seated;
        for (const auto& [seat, player] : host.players)
            if (row.moves.count(player.id) == 0)
                seated[seat] = player;
        for (const auto& [id, seat] : row.moves) {
            TablePlayer player{id, static_cast<int16_t>(seat), 0, 0, true, "p" + std::to_string(id)};
            if (id < 200)
                player = host.PlayerById(id).value();
            if (seat < 0) {
                area->OnPlayerLeave(static_cast<uint32_t>(id), 0, "");
                continue;
            }
            player.seat = static_cast<int16_t>(seat);
            seated[seat] = player;
        }
        host.players = seated;
        for (const auto& [id, seat] : row.moves)
            if (seat >= 0)
                area->OnPlayerFlag(static_cast<uint32_t>(id), 0, 0);
        if (row.when == kPending)
            area->OnCountdown(18u, 0u);
        host.RunFrames(1);

        bool anyShown = false;
        for (int v = 0; v < 4; ++v) {
            const bool tiles = Shown(Seat("KW_PLAYER_MAH_", v)) || Shown(Seat("KW_OUT_MAH_", v));
            anyShown = anyShown || tiles;
            const auto now = Client().PlayerAtViewSeat(static_cast<int16_t>(v));
            if (tiles && now && row.when != kInHand) {
                EXPECT_EQ(owners[v], now->name) << "view " << v << ": " << owners[v] << "'s tiles under "
                                                << Text(Seat("KW_PLAYER_NAME_", v));
            }
        }
        EXPECT_EQ(row.cleared, !anyShown) << "the last hand's table cleared";
        EXPECT_EQ(!row.cleared, Shown("QP_SPEAK_0")) << "a bubble by a seat that changed hands";
        if (row.when == kInHand)
            continue;
        // The win tag, the dice and the base-score plaque go with the table.
        for (const char* keyword : {"TAGTYPE_MJJ", "KW_CHIP_0", "KW_CHIP_1", "Cap", "CapTopText", "BaseText", "BaseFen"})
            EXPECT_EQ(!row.cleared, Shown(keyword)) << keyword;
        // The settlement stays, naming the hand's players by the seats they
        // played; a friend pair lies on its player's row.
        ASSERT_TRUE(panel->IsVisible());
        EXPECT_EQ(headline, LabelText(panel->Line(0)));
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ("p" + std::to_string(s), LabelText(panel->Cell(s, 0))) << "row " << s;
        for (int v : {0, 2, 3}) {
            const auto now = Client().PlayerAtViewSeat(static_cast<int16_t>(v));
            if (!now || now->id >= 200)
                continue;
            const int played = static_cast<int>(now->id - 100);
            const GUI* button = host.Control(Seat("KW_BTN_END_FRIEND_", v));
            EXPECT_EQ(panel->GetWindowY() + ::EndPanel::kTableY + ::EndPanel::kRowStep * played,
                      button->GetWindowY())
                << now->name << "'s friend button, view " << v;
        }
    }
}

}  // namespace
