/*
 * Checks the voice and animation tables and the calls that play from them. Tables are keyed by
 * tile code or action key and by male or female voice. The play calls take a view seat, and a
 * voice follows the sex of the player sitting there. Voices end up as effects on the host and
 * animations as UI commands. MeldVoiceKey links a meld type to the action key whose entries it
 * uses.
 */
#include <gtest/gtest.h>

#include "table/client/MeldVoiceKey.h"
#include "tests/table/client/table/AreaRows.h"
#include "tests/table/client/table/TableClientFixture.h"

namespace {

using TableVoiceTest = TableClientFixture;

TEST_F(TableVoiceTest, GameTablesInOrder)
{
    const char* stems[] = {"Wan", "Tiao", "Tong"};
    int tiles = 0;
    for (int s = 0; s < 3; ++s)
        for (int n = 1; n <= 9; ++n) {
            // The suit goes in the high digit and the number in the low one: s = 1 and n = 5 give
            // 0x25, whose stem is Tiao5.
            uint8_t tile = uint8_t(0x10 * (s + 1) + n);
            std::string stem = stems[s] + std::to_string(n);
            ASSERT_NE(client.Aux().Entries(MahTableAux::kTileVoices, tile, true), nullptr);
            EXPECT_EQ(*client.Aux().Entries(MahTableAux::kTileVoices, tile, true),
                      std::vector<std::string>{"game.snd_M_" + stem});
            EXPECT_EQ(*client.Aux().Entries(MahTableAux::kTileVoices, tile, false),
                      std::vector<std::string>{"game.snd_W_" + stem});
            tiles += 2;
        }
    const std::pair<uint8_t, const char*> honours[] = {{0x41, "DongFeng"}, {0x42, "NanFeng"}, {0x43, "XiFeng"},
                                                       {0x44, "BeiFeng"},  {0x51, "HongZhong"}, {0x52, "FaCai"},
                                                       {0x53, "BaiBan"}};
    for (auto [tile, stem] : honours) {
        EXPECT_EQ(*client.Aux().Entries(MahTableAux::kTileVoices, tile, true),
                  std::vector<std::string>{std::string("game.snd_M_") + stem});
        EXPECT_EQ(*client.Aux().Entries(MahTableAux::kTileVoices, tile, false),
                  std::vector<std::string>{std::string("game.snd_W_") + stem});
        tiles += 2;
    }
    // 27 numbered tiles and 7 honours make 34, and each has a male and a female voice: 68.
    EXPECT_EQ(tiles, 68);

    struct Action {
        uint8_t key;
        const char* voice;
        const char* animation;
    };
    // The three kong keys 32, 64 and 128 share one voice and one animation, so a key alone tells
    // the kinds of kong apart, not the sound.
    const Action actions[] = {{4, "Chow", "ANITYPE_CHOW"}, {8, "Pung", "ANITYPE_PUNG"},
                              {32, "Kong", "ANITYPE_KONG"}, {64, "Kong", "ANITYPE_KONG"},
                              {128, "Kong", "ANITYPE_KONG"}, {16, "HuanPai", "ANITYPE_MJJ"}};
    for (const Action& a : actions)
        for (bool male : {true, false}) {
            EXPECT_EQ(*client.Aux().Entries(MahTableAux::kActionVoices, a.key, male),
                      std::vector<std::string>{std::string(male ? "game.snd_M_" : "game.snd_W_") + a.voice});
            EXPECT_EQ(*client.Aux().Entries(MahTableAux::kActionAnimations, a.key, male),
                      std::vector<std::string>{a.animation});
        }
    // No flower has a voice.
    for (uint8_t f = 0x61; f <= 0x68; ++f)
        EXPECT_EQ(client.Aux().Entries(MahTableAux::kTileVoices, f, true), nullptr);
}

TEST_F(TableVoiceTest, LookupsAndPicks)
{
    // The string starts non-empty so that the check shows a failed lookup clearing it.
    std::string out = "x";
    EXPECT_FALSE(client.FindActionVoice(2, true, out));
    EXPECT_EQ(out, "");
    // Action 2 has a list without entries, whereas a flower has no list at all and yields null. A
    // lookup has to cope with both.
    ASSERT_NE(client.Aux().Entries(MahTableAux::kActionVoices, 2, true), nullptr);
    EXPECT_TRUE(client.Aux().Entries(MahTableAux::kActionVoices, 2, true)->empty());

    // Two entries: the fixed generator's r picks entry r mod 2.
    client.AddTileVoice(0x11, true, "second");
    // 5 mod 2 is 1, which picks the added voice. The next lookup gets entry 0 although pick is not
    // set again here, so the generator must have moved on to an even value.
    pick = 5;
    ASSERT_TRUE(client.FindTileVoice(0x11, true, out));
    EXPECT_EQ(out, "second");
    ASSERT_TRUE(client.FindTileVoice(0x11, true, out));
    EXPECT_EQ(out, "game.snd_M_Wan1");
}

TEST_F(TableVoiceTest, PlayedByThePlayersVoice)
{
    host.players[3].male = false;   // server seat 3 is view seat 2
    client.PlayActionVoice(2, kActAddedKong);
    // View 1 is the own seat, whose player keeps the male voice, so the same action gives a
    // different effect for each seat.
    client.PlayActionVoice(1, kActAddedKong);
    EXPECT_EQ(host.effects, (std::vector<std::string>{"game.snd_W_Kong", "game.snd_M_Kong"}));

    host.Clear();
    client.PlayTileVoice(1, 0x61);   // a flower
    client.PlayTileVoice(7, 0x11);   // no seat
    EXPECT_TRUE(host.effects.empty());

    client.PlayActionAnimation(1, kActWin);
    // Order counts: the animation command goes out first and the show command for a control
    // follows it.
    ASSERT_EQ(host.commands.size(), 2u);
    EXPECT_EQ(host.commands[0].code, kUiPlayControlAnimation);
    EXPECT_EQ(host.commands[0].keyword, "ANITYPE_MJJ");
    EXPECT_EQ(host.commands[0].fields, "1 1 0");
    EXPECT_EQ(host.commands[1].code, kUiShowControl);
}

TEST(MeldVoiceKey, ByMeldType)
{
    // Types 4, 15 and 16 share key 64. Types without a call of their own give 0, and so does 255,
    // the largest value a type byte can hold.
    const std::pair<uint8_t, uint8_t> rows[] = {{0, 0},   {1, 4},   {2, 8},   {3, 32},  {4, 64}, {5, 128},
                                                {6, 0},   {14, 0},  {15, 64}, {16, 64}, {17, 0}, {255, 0}};
    for (auto [type, key] : rows)
        EXPECT_EQ(MeldVoiceKey(type), key) << int(type);
}

// The game's set meld and a tile added to one are called out like a
// concealed kong, in the seat's voice.
TEST_F(TableVoiceTest, SetMeldsPlayTheKongVoiceAndAnimation)
{
    host.players[3].male = false;   // server seat 3 is view seat 2
    // The set needs 0x51 and 0x52 from the hand and the drawn 0x53, so all three must be in place,
    // with seat 3 to move, before the message arrives.
    State().SetHand(3, {0x11, 0x12, 0x51, 0x52});
    State().SetDrawnTile(3, 0x53);
    State().PushPhase(3);
    State().SetCurrentSeat(3);
    ASSERT_EQ(Msg(GM_MELD, {3, 15, 0xff, 3, 0x51, 0x52, 0x53, 0}), 1);
    EXPECT_EQ(host.effects, (std::vector<std::string>{"game.snd_W_Kong"}));
    ASSERT_EQ(host.Commands(kUiPlayControlAnimation).size(), 1u);
    EXPECT_EQ(host.Commands(kUiPlayControlAnimation)[0].keyword, "ANITYPE_KONG");
    EXPECT_EQ(State().GetMeldCount(3), 1);

    host.Clear();
    // The added tile has to be held first, so seat 3 draws another 0x53 and gets the move again.
    // Type 16 then carries that single tile, and the first meld grows from three tiles to four.
    State().SetDrawnTile(3, 0x53);
    State().PushPhase(3);
    State().SetCurrentSeat(3);
    ASSERT_EQ(Msg(GM_MELD, {3, 16, 0xff, 1, 0x53, 0}), 1);
    EXPECT_EQ(host.effects, (std::vector<std::string>{"game.snd_W_Kong"}));
    EXPECT_EQ(host.Commands(kUiPlayControlAnimation).at(0).keyword, "ANITYPE_KONG");
    EXPECT_EQ(AreaRowText(host.Area(2), "meld0"), "51 52 53 53");
}

}  // namespace
