// Level titles: first qualifying entry in file order, the "+" default,
// signed 64-bit bounds, and the tables read from a level file.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/resources/XmlParser.h"
#include "framework/room/LevelTable.h"
#include "framework/room/PlayerInfo.h"

namespace {

// Parses the text and hands the parser to LoadLevels, which refills the tables that Levels()
// returns. Those tables outlive the call, so each test loads its own text first. The function
// returns void because the ASSERT macros leave it with a plain return.
void LoadText(const char* xml)
{
    IXmlParser* parser = CreateXmlParser();
    ASSERT_NE(nullptr, parser);
    ASSERT_TRUE(parser->Parse(xml, static_cast<uint32_t>(std::strlen(xml)), 0));
    LoadLevels(*parser);
    parser->Release();
}

struct TitleCase {
    int64_t value;
    const char* title;
};

TEST(LevelTable, FirstQualifyingEntryInFileOrderThenTheDefault)
{
    LoadText(R"(<levels><levelname>
        <level max="100" name="A"/><level max="50" name="B"/><level max="+" name="C"/>
      </levelname><levelrich>
        <level max="0" name="T0"/><level max="1000" name="T1"/><level max="+" name="T2"/>
      </levelrich></levels>)");
    const LevelTable& score = Levels().score;
    EXPECT_STREQ("A", score.Title(40).c_str());   // not the tightest bound
    // A bound includes its own value: 100 still gets "A", while 101 is past both 100 and 50 and
    // falls to the "+" title.
    EXPECT_STREQ("A", score.Title(100).c_str());
    EXPECT_STREQ("C", score.Title(101).c_str());
    EXPECT_STREQ("C", score.Title(150).c_str());
    // The negative values catch an unsigned comparison, where -5 would become a huge number and
    // land on "T2".
    const TitleCase wealth[] = {{-5, "T0"}, {0, "T0"}, {1, "T1"}, {1000, "T1"}, {1001, "T2"},
                                {INT64_MIN, "T0"}, {INT64_MAX, "T2"}};
    for (const TitleCase& c : wealth)
        EXPECT_STREQ(c.title, Levels().wealth.Title(c.value).c_str()) << c.value;
    // No "levelexp": an empty table answers the empty title.
    EXPECT_STREQ("", Levels().experience.Title(5).c_str());
}

TEST(LevelTable, MissingMaxIsZeroAndALaterPlusReplacesTheDefault)
{
    LoadText(R"(<levels><levelexp>
        <level name="zero"/><level max="+" name="old"/><level max="9000000000" name="big"/>
        <level max="x1" name="bad"/><level max="+" name="new"/>
      </levelexp></levels>)");
    const LevelTable& exp = Levels().experience;
    // Five elements give three entries, because the two "+" elements only set the default title.
    ASSERT_EQ(3u, exp.Entries().size());
    EXPECT_EQ(0, exp.Entries()[0].bound);
    // This bound does not fit in 32 bits, so a narrower parse or field would change it.
    EXPECT_EQ(9000000000LL, exp.Entries()[1].bound);
    EXPECT_STREQ("zero", exp.Title(-1).c_str());
    EXPECT_STREQ("big", exp.Title(1).c_str());
    EXPECT_STREQ("new", exp.Title(9000000001LL).c_str());
}

TEST(LevelTable, ANegativeExperienceIsANegative64BitValueAndReloadingEmptiesTheTables)
{
    LoadText(R"(<levels><levelexp><level max="-10" name="minus"/><level max="+" name="rest"/></levelexp></levels>)");
    PlayerInfo player;
    PlayerRecord record{};
    record.user.Experience = -20;
    player.SetRecord(record);
    // -20 is within the bound of -10, but -9 is above it and gets the default.
    EXPECT_EQ("minus", player.GetExperienceTitle());
    record.user.Experience = -9;
    player.SetRecord(record);
    EXPECT_EQ("rest", player.GetExperienceTitle());
    // A document without "levels" leaves every table empty.
    LoadText("<other/>");
    // The record was not set again, so the change from "rest" to empty shows that the title is
    // looked up in the current tables on each call.
    EXPECT_EQ("", player.GetExperienceTitle());
    EXPECT_TRUE(Levels().experience.Entries().empty());
}

} // namespace
