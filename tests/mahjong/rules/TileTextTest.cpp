/*
 * Checks the text forms of tile lists, melds, meld lists and wild contexts in both directions.
 * Tile codes are written in decimal and joined by apostrophes; a meld is its tiles, claimed tiles,
 * seat and type joined by dots, and melds are joined by commas. A wild context is two comma lists
 * with a semicolon between them. Meld and context parsers leave their target alone when the text
 * has the wrong form.
 */
#include <gtest/gtest.h>

#include "mahjong/rules/TileText.h"

namespace {

TEST(TileText, TileListTextParsesAndPrints)
{
    // Empty text is an empty list, but an empty or unreadable entry between separators becomes 0.
    // Numbers keep their low byte, so 300 becomes 300 - 256 = 44 and -1 becomes 255.
    const std::pair<const char*, TileList> cases[] = {
        {"", {}},
        {"17", {0x11}},
        {"17''18", {0x11, 0, 0x12}},
        {"17'", {0x11, 0}},
        {"65'83", {0x41, 0x53}},
        {" 17'x'300'-1", {0x11, 0, 44, 255}},
    };
    for (const auto& [text, tiles] : cases) {
        TileList parsed = {0x99};
        ParseTileList(text, parsed);
        EXPECT_EQ(parsed, tiles) << text;
    }
    std::string out;
    FormatTileList({0x41, 0x53}, out);
    EXPECT_EQ(out, "65'83");
    FormatTileList({}, out);
    EXPECT_EQ(out, "");
}

TEST(TileText, MeldTextRoundTrips)
{
    const char* texts[] = {"17'18'19.18.2.1", "52'52'52'52..-1.4", "..-1.0", "17'17'17.17.0.2"};
    for (const char* text : texts) {
        MahMeld meld;
        ASSERT_TRUE(ParseMeldText(text, meld)) << text;
        // The text has no field for faces, so parsing fills them from the tiles.
        EXPECT_EQ(meld.faces, meld.tiles);
        std::string back;
        FormatMeldText(meld, back);
        EXPECT_EQ(back, text);
    }
    MahMeld meld;
    // A run of three is accepted with the type of a concealed kong: the parser does not check that
    // tiles and type agree.
    ParseMeldText("17'18'19..-1.4", meld);
    EXPECT_TRUE(meld.claimed.empty());
    EXPECT_EQ(meld.sourceSeat, -1);
    EXPECT_EQ(meld.type, MeldConcealedKong);

    // Seats and types keep their low bits.
    ParseMeldText("17.17.65537.258", meld);
    // 65537 is 65536 + 1 and keeps 1 in sixteen bits; 258 is 256 + 2 and keeps 2 in eight.
    EXPECT_EQ(meld.sourceSeat, 1);
    EXPECT_EQ(meld.type, 2);
}

TEST(TileText, MalformedMeldTextLeavesTheMeldUnchanged)
{
    MahMeld meld;
    ParseMeldText("17'18'19.18.2.1", meld);
    const MahMeld before = meld;
    // A meld needs exactly four fields. These texts have three, one, five and three, the last with
    // nothing in them.
    for (const char* text : {"17'18'19.18.2", "", "1.2.3.4.5", ".."}) {
        EXPECT_FALSE(ParseMeldText(text, meld)) << text;
        EXPECT_EQ(meld, before) << text;
    }
}

TEST(TileText, MeldListAndWildContextText)
{
    MeldList melds(2);
    ParseMeldText("17'17'17.17.0.2", melds[0]);
    ParseMeldText("52'52'52'52..-1.4", melds[1]);
    std::string out;
    FormatMeldListText(melds, out);
    EXPECT_EQ(out, "17'17'17.17.0.2,52'52'52'52..-1.4");
    FormatMeldListText({}, out);
    EXPECT_EQ(out, "");

    const std::pair<WildContext, const char*> forms[] = {
        {{{0x35}, {0x53}}, "53;83"},
        {{{}, {}}, ";"},
        {{{0x35, 0x36}, {}}, "53,54;"},
    };
    for (const auto& [context, text] : forms) {
        FormatWildContextText(context, out);
        EXPECT_EQ(out, text);
        // Starts with tiles on both sides, so a side that is empty in the text must be cleared by
        // the parse.
        WildContext back{{0x11}, {0x12}};
        EXPECT_TRUE(ParseWildContextText(text, back));
        EXPECT_EQ(back, context) << text;
    }
    WildContext kept{{0x11}, {0x12}};
    EXPECT_FALSE(ParseWildContextText("53", kept));
    EXPECT_EQ(kept, (WildContext{{0x11}, {0x12}}));

    std::int16_t seat = 0;
    // 65535 does not fit a signed 16-bit number and wraps to -1. Empty text stores 0 and does not
    // keep the old value.
    TextToInt16("65535", seat);
    EXPECT_EQ(seat, -1);
    TextToInt16("", seat);
    EXPECT_EQ(seat, 0);
}

} // namespace
