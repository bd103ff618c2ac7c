// The user list's cells: icon frames, formats of 64-bit values, row keys
// and header renames.
#include <gtest/gtest.h>

#include <string>

#include "framework/GameGuiBase.h"
#include "framework/room/PlayerInfo.h"
#include "framework/room/RoomPanels.h"

namespace {

// Every player in these tests is built with this function as its way to a game object. It ignores
// its argument and hands back one static object, built on the first call and shared by all of
// them, so a change made to it would carry over between tests.
GameGuiBase* Bare(const void*)
{
    static BareGameGui game;
    return &game;
}

// State goes into the record, while the game state travels separately as the third value of
// SetStatus. The record starts zeroed, so a cell reading any other field sees 0.
PlayerInfo MakePlayer(uint8_t sex, int32_t member, int16_t state = 0, uint8_t gameState = 0)
{
    PlayerInfo player(&Bare, nullptr);
    PlayerRecord record{};
    record.user.Sex = sex;
    record.user.MemberLevel = member;
    record.user.State = state;
    player.SetRecord(record);
    player.SetStatus({0, 0, gameState});
    return player;
}

TEST(UserListCells, IconFrames)
{
    struct Case {
        uint8_t sex;
        int32_t member;
        int32_t frame;
    };
    // Female (anything but '1') adds 3; levels above 2 count as 2; a
    // negative level is used as it is.
    const Case sexVip[] = {{'1', 1, 4}, {'2', 1, 1}, {'1', 7, 5}, {'2', 7, 2}, {'1', 2, 5}, {'2', 0, 0},
                           {'1', 0, 3}, {'2', -1, -1}};
    // In the rows it is sex '1' that carries the 3: level 7 counts as 2 and gives 2 + 3 = 5, while
    // '2' at the same level gives 2.
    for (const Case& c : sexVip) {
        const PlayerInfo p = MakePlayer(c.sex, c.member);
        const UserListCell cell = FormatUserListCell(4, p);
        EXPECT_STREQ("Icons.SexVip", cell.image);
        EXPECT_EQ(c.frame, cell.frame) << c.sex << " " << c.member;
        // Columns 3 and 4 share one frame rule.
        EXPECT_EQ(c.frame, FormatUserListCell(3, p).frame);
    }
    struct StateCase {
        int16_t state;
        uint8_t game;
        int32_t frame;
    };
    // Game state 1 wins over State 5 and game state 4 over State 0. With game state 0 the record's
    // State decides: 5 shows as frame 5, but 4 falls to frame 0.
    const StateCase states[] = {{5, 0, 5}, {0, 0, 0}, {5, 1, 1}, {0, 4, 4}, {0, 5, 0}, {4, 0, 0}};
    for (const StateCase& c : states)
        EXPECT_EQ(c.frame, FormatUserListCell(36, MakePlayer('1', 0, c.state, c.game)).frame)
            << c.state << "/" << int(c.game);
    PlayerInfo p = MakePlayer('1', 0);
    p.SetRelation(3);
    p.SetFollow(1);
    EXPECT_EQ(3, FormatUserListCell(37, p).frame);
    EXPECT_EQ(1, FormatUserListCell(38, p).frame);
}

TEST(UserListCells, TextsAndFormats)
{
    PlayerInfo p(&Bare, nullptr);
    PlayerRecord record{};
    record.bid = 0xFFFFFFFF;  // shown as a signed 32-bit number
    record.nid = 17;
    // Too large for 32 bits, as is Bank below, so a narrowing anywhere on the way to the text
    // would show.
    record.user.Score = 3000000000LL;
    record.user.Bank = -5000000000LL;
    record.user.IpValue = static_cast<int32_t>(0xC0A80001);
    record.user.Wins = 3;
    record.user.Losses = 2;
    record.user.Draws = 1;
    record.user.Anonymous = 0;
    record.user.Robot = 2;
    p.SetRecord(record);
    EXPECT_EQ("-1", FormatUserListCell(0, p).text);
    EXPECT_EQ("17", FormatUserListCell(1, p).text);
    EXPECT_EQ("3000000000", FormatUserListCell(15, p).text);
    EXPECT_EQ("-5000000000", FormatUserListCell(5, p).text);
    // The address is stored as a signed number, here negative, and printed as the hexadecimal
    // digits of its bits.
    EXPECT_EQ("C0A80001", FormatUserListCell(25, p).text);
    // Wins, losses and draws added up: 3 + 2 + 1.
    EXPECT_EQ("6", FormatUserListCell(35, p).text);
    EXPECT_EQ("认证", FormatUserListCell(31, p).text);
    EXPECT_EQ("机器人", FormatUserListCell(30, p).text);
    for (uint8_t empty : {8, 9, 13, 16, 28, 29, 39, 255}) {
        EXPECT_EQ("", FormatUserListCell(empty, p).text) << int(empty);
        EXPECT_STREQ("", FormatUserListCell(empty, p).image);
    }
    EXPECT_STREQ("  ", DefaultColumnHeader(3));
    EXPECT_STREQ(" ", DefaultColumnHeader(37));
    // A column without a default header gives null, not an empty text, so callers must check
    // before using it.
    EXPECT_EQ(nullptr, DefaultColumnHeader(39));
}

TEST(UserListCells, RowKeysAndGamesPlayed)
{
    EXPECT_EQ(17, PlayerKey(17, 0));
    // The second argument fills the high 32 bits and the first the low ones, so (2, 1) is
    // 4294967296 + 2.
    EXPECT_EQ(4294967296LL, PlayerKey(0, 1));
    EXPECT_EQ(4294967298LL, PlayerKey(2, 1));
    EXPECT_EQ(-1, PlayerKey(0xFFFFFFFF, 0xFFFFFFFF));
    EXPECT_EQ(0, ParseInt64Text(""));
    // The whole text must be a number in range: a trailing letter or an overflow gives 0, not 12
    // or a clamped value. A result of 0 therefore does not tell a failure from a real zero.
    EXPECT_EQ(0, ParseInt64Text("12x"));
    EXPECT_EQ(0, ParseInt64Text("99999999999999999999"));
    EXPECT_EQ(-9223372036854775807LL - 1, ParseInt64Text("-9223372036854775808"));
}

TEST(UserListCells, HeadColsRenameColumnsAndShortItemsAreIgnored)
{
    RoomPanels panels(nullptr);
    panels.ApplyHeadCols("5'新'70,6'x,abc'def'1,300'big'1");
    ASSERT_NE(nullptr, panels.Header(5));
    EXPECT_EQ("新", *panels.Header(5));
    // "6'x" lacks its third part, so column 6 gets no header and the lookup gives null.
    EXPECT_EQ(nullptr, panels.Header(6));
    EXPECT_EQ("def", *panels.Header(0));  // "abc" reads as 0
    // A header is cut to 63 bytes, never inside a character.
    panels.ApplyHeadCols(("7'" + std::string(62, 'a') + "\xC4\xE3" + "'1").c_str());
    // 62 letters and a two-byte character make 64 bytes. A plain cut at 63 would keep half the
    // character, so the whole character goes.
    EXPECT_EQ(std::string(62, 'a'), *panels.Header(7));
}

} // namespace
