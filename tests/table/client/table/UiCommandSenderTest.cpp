/*
 * Pins the bytes UiCommandSender writes for its UI commands. The fixture ties a sender to a
 * FakeHost that records what it is sent, and Last() gives the newest record. Expected records
 * start as a zero-filled Image with the keyword at offset 0, and the tests then fill in fields
 * from offset 64 on. Integers are little-endian, and texts and lists that are too long are cut to
 * their capacity instead of being refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/client/UiCommandSender.h"
#include "tests/table/client/table/FakeHost.h"

namespace {

class UiCommandSenderTest : public ::testing::Test {
 protected:
    void SetUp() override { sender.SetHost(&host); }
    // Needs at least one recorded command, since back() on an empty list is undefined.
    const SentUiCommand& Last() const { return host.commands.back(); }
    static std::vector<uint8_t> Image(size_t size, const char* keyword)
    {
        std::vector<uint8_t> v(size, 0);
        std::memcpy(v.data(), keyword, std::strlen(keyword));
        return v;
    }

    // Declared before the sender so that it is destroyed after it: the sender is given a pointer
    // to this host.
    FakeHost host;
    UiCommandSender sender;
};

TEST_F(UiCommandSenderTest, ShowControlByteImage)
{
    EXPECT_TRUE(sender.ShowControl("KW_ACT_PANEL", -2, 1));
    auto want = Image(69, "KW_ACT_PANEL");
    // -2 is 0xFFFFFFFE, so its low byte 0xFE comes first. The flag follows at 68, which makes 64 +
    // 4 + 1 = 69 bytes.
    want[64] = 0xFE, want[65] = 0xFF, want[66] = 0xFF, want[67] = 0xFF, want[68] = 1;
    EXPECT_EQ(Last().code, 50u);
    EXPECT_EQ(Last().bytes, want);
}

TEST_F(UiCommandSenderTest, SetControlTextByteImageAndGbkCut)
{
    EXPECT_TRUE(sender.SetControlText("T", "ab", 0x01020304));
    // 64 bytes of keyword, 1024 of text and a 4-byte integer make 1092, which puts the integer at
    // 1088.
    auto want = Image(1092, "T");
    want[64] = 'a', want[65] = 'b';
    want[1088] = 4, want[1089] = 3, want[1090] = 2, want[1091] = 1;
    EXPECT_EQ(Last().bytes, want);

    // 1022 ASCII bytes then a double-byte character: 1024 bytes, cut before
    // the character so the terminator fits and no half character remains.
    std::string text(1022, 'x');
    text += "\xC4\xE3";
    sender.SetControlText("T", text, 0);
    ASSERT_EQ(Last().bytes.size(), 1092u);
    EXPECT_EQ(Last().fields, std::string(1022, 'x'));
    EXPECT_EQ(Last().bytes[64 + 1022], 0);
    // 1023 single bytes are the most that fit.
    sender.SetControlText("T", std::string(1023, 'y'), 0);
    EXPECT_EQ(Last().fields.size(), 1023u);
    sender.SetControlText("T", std::string(1024, 'y'), 0);
    EXPECT_EQ(Last().fields.size(), 1023u);
}

TEST_F(UiCommandSenderTest, KeywordCutTo63Bytes)
{
    sender.ShowControl(std::string(63, 'k'), 1, 0);
    EXPECT_EQ(Last().keyword.size(), 63u);
    sender.ShowControl(std::string(64, 'k'), 1, 0);
    EXPECT_EQ(Last().keyword.size(), 63u);
    // The keyword field has 64 bytes and its last one must stay zero as the terminator, so a
    // 64-character keyword loses one character.
    EXPECT_EQ(Last().bytes[63], 0);
}

TEST_F(UiCommandSenderTest, MeldChoiceByteImageAndCutAt22)
{
    MahMeld meld;
    meld.type = 2;
    meld.sourceSeat = -1;
    meld.tiles = {0x11, 0x11, 0x11};
    meld.claimed = {0x11};
    EXPECT_TRUE(sender.AddMeldChoice("KW_COMB_LIST", meld, 7));
    auto want = Image(312, "KW_COMB_LIST");
    want[64] = 7;
    want[132] = 2;      // kind
    want[133] = 0xFF;   // the own hand's -1
    want[134] = 3;      // first list count, tiles from 135
    // A tile takes four bytes with its code first, hence the steps of 4. Room for 22 tiles runs
    // from 135 to 222, so the next count sits at 223, and 224 + 88 gives the record's 312 bytes.
    want[135] = want[139] = want[143] = 0x11;
    want[223] = 1;      // third list count, tiles from 224
    want[224] = 0x11;
    EXPECT_EQ(Last().code, 309u);
    EXPECT_EQ(Last().bytes, want);

    for (size_t n : {22u, 23u}) {
        meld.tiles.assign(n, 0x21);
        sender.AddMeldChoice("KW_COMB_LIST", meld, 0);
        EXPECT_EQ(Last().bytes[134], 22) << n;
        EXPECT_EQ(Last().bytes.size(), 312u);
    }
}

TEST_F(UiCommandSenderTest, PlayerTilesQueryByteImageAndUnpack)
{
    UiPlayerTilesQuery q{};
    q.answered = 9;   // the sender zero-fills the caller's record
    EXPECT_TRUE(sender.GetPlayerTiles("KW_PLAYER_1", q));
    auto sentImage = Image(399, "KW_PLAYER_1");
    EXPECT_EQ(Last().code, 318u);
    EXPECT_EQ(Last().bytes, sentImage);
    // The answer is seen only in the caller's record: the recorded image is still zero everywhere
    // after the keyword.
    EXPECT_EQ(q.answered, 1);

    // A count from a control's answer is clamped to the list's 22 tiles.
    UiHandTilesRecord block{};
    for (auto& t : block.tiles.tiles)
        t.code = 0x31;
    for (auto [count, want] : {std::pair{0, 0}, {22, 22}, {23, 22}, {255, 22}}) {
        block.tiles.count = uint8_t(count);
        std::vector<uint8_t> codes;
        EXPECT_TRUE(UiCommandSender::UnpackTileCodes(block, codes));
        EXPECT_EQ(codes.size(), size_t(want)) << count;
    }
}

TEST_F(UiCommandSenderTest, TileListsClearWhenEmptyAndCutAtCapacity)
{
    EXPECT_TRUE(sender.SetHandTiles("KW_HAND_1", {}));
    // An empty list is still sent, with a count of 0, so the control is cleared. The record keeps
    // its full size of 64 + 1 + 22 * 4 = 153 bytes.
    EXPECT_EQ(Last().bytes, Image(153, "KW_HAND_1"));

    // One tile more than the wall record holds: 64 + 1 + 160 * 4 = 705 bytes.
    std::vector<PackedTile> tiles(161, PackedTile{0x72, 0, 1, 0});
    sender.SetWallTiles("KW_WALL_0", std::span(tiles).first(160));
    EXPECT_EQ(Last().bytes[64], 160);
    sender.SetWallTiles("KW_WALL_0", tiles);
    EXPECT_EQ(Last().bytes[64], 160);
    EXPECT_EQ(Last().bytes.size(), 705u);
    sender.SetHandTiles("KW_HAND_1", std::span(tiles).first(23));
    EXPECT_EQ(Last().bytes[64], 22);
    EXPECT_EQ(Last().bytes[66], 0);   // selected byte of tile 0
    EXPECT_EQ(Last().bytes[67], 1);   // alternate byte copied
}

TEST_F(UiCommandSenderTest, RefusalsSendNothingOrAnswerFalse)
{
    // Empty strings are refused before the host is reached, so nothing is recorded.
    EXPECT_FALSE(sender.AddMovingText("KW_MATCH_MOVING_TEXT", ""));
    EXPECT_FALSE(sender.PlayAnimation("ANITYPE_MJJ", "", 1));
    EXPECT_TRUE(host.commands.empty());

    host.missing.insert("GONE");
    EXPECT_FALSE(sender.ShowControl("GONE", 1, 0));

    UiCommandSender noHost;
    EXPECT_FALSE(noHost.ShowControl("KW_ACT_PANEL", 1, 0));
    // The one command is the one for GONE: it did reach the host, which answered false. The sender
    // without a host added nothing.
    EXPECT_EQ(host.commands.size(), 1u);
}

TEST(UiCommandRecordSize, EveryCommandHasItsSize)
{
    // A record with a keyword alone has 64 bytes, and one more 32-bit field makes 68. The last
    // three codes have no record, so their size is 0.
    const std::pair<uint32_t, size_t> sizes[] = {
        {50, 69},   {55, 76},   {200, 68},  {201, 1092}, {205, 72},  {206, 68},  {300, 68},
        {301, 1088}, {302, 324}, {303, 76},  {304, 68},  {305, 68},  {306, 64},  {307, 1668},
        {308, 68},  {309, 312}, {310, 64},  {311, 705}, {312, 68},  {313, 68},  {314, 153},
        {315, 244}, {318, 399}, {319, 68},  {320, 242}, {321, 705}, {322, 68},  {323, 68},
        {324, 68},  {325, 68},  {326, 68},  {327, 68},  {51, 0},    {316, 0},   {317, 0}};
    for (auto [code, size] : sizes)
        EXPECT_EQ(UiCommandRecordSize(code), size) << code;
}

}  // namespace
