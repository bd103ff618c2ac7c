// Whole winning hands valued with the game's registration, each written in
// the table state's text forms. Decimal tile codes: characters 17-25,
// bamboo 33-41, dots 49-57, winds 65-68, dragons 81-83.
#include <gtest/gtest.h>

#include "tests/mahjong/fans/GameTable.h"

namespace {

// Values complete hands with the game's fans and compares the chosen fan list and total. A row
// supplies the three texts that GameTable::Set writes into the table state; BestDecomposition then
// splits the hand, picks the groups and fans, and the results are matched with the row's last two
// fields. The other tests reuse the same rows for display text, nested searches and a
// candidate-by-candidate comparison. Two of them pick rows 0 and 10 by index, so inserting or
// moving rows changes what they test.
struct Scenario {
    const char* name;
    const char* seat;   // seat text of seat 0
    const char* table;  // table values
    const char* wild;   // wild context
    // Written as "id,count" entries joined by semicolons, in the order FanListText gives them;
    // empty when no fan applies.
    const char* fans;   // the chosen fan list as text
    // Fan values multiply: 2 for fan 1014 times 20 for fan 1013 makes 40. With no fan the total is
    // 1, not 0.
    std::int32_t total;
};

// gtest finds this overload and prints the row's name on a failure instead of the struct's bytes.
void PrintTo(const Scenario& s, std::ostream* out)
{
    *out << s.name;
}

// Won on a discard by seat 1, or self-drawn by seat 0.
#define ON_DISCARD(tile) "2;0," tile ",0,0,0,1,1"
// Adjacent literals join, so SELF_DRAWN("7,3", "25") is "7,3;0,0,25,0,0,0,0". The tile sits in the
// drawn place, whereas ON_DISCARD puts it in the discard place and names seat 1 as discarder.
#define SELF_DRAWN(phases, tile) phases ";0,0," tile ",0,0,0,0"

// The hand text leaves out the winning tile, which the macro supplies: 13 tiles in hand, or 10
// beside a declared kong. The two plain kong rows differ only in the phase before the draw, 6 or
// 2, and only the first earns fan 39. In WildTileNeeded a wild 53 must fill the chow 17 18, which
// costs fan 1014; in the last two rows the three 53s stand as their own group and the fan stays.
const Scenario kScenarios[] = {
    {"OneSuitSevenPairs", "0;0;;17'17'18'18'19'19'20'20'21'21'22'22'23;", ON_DISCARD("23"), ";",
     "1014,1;1013,1", 40},
    {"SevenPairs", "0;0;;17'17'19'19'37'37'39'39'49'49'65'65'82;", ON_DISCARD("82"), ";",
     "1014,1;1016,1", 12},
    {"All258SevenPairs", "0;0;;18'18'21'21'24'24'34'34'37'37'40'40'50;", ON_DISCARD("50"), ";",
     "1014,1;1012,1", 40},
    {"AllHonours", "0;0;;65'65'65'66'66'66'67'67'67'81'81'81'82;", ON_DISCARD("82"), ";",
     "1014,1;1010,1", 40},
    {"All258", "0;0;;18'18'18'21'21'21'24'24'24'37'37'37'40;", ON_DISCARD("40"), ";",
     "1014,1;1011,1", 12},
    {"OneSuit", "0;0;;17'18'19'20'21'22'23'24'25'17'18'19'25;", ON_DISCARD("25"), ";",
     "1014,1;1017,1", 12},
    {"OneSuitOnKongReplacement", "0;0;17'17'17'17..-1.4;18'19'20'21'22'23'24'24'24'25;",
     SELF_DRAWN("7,3", "25"), ";", "1014,1;1017,1;1015,1", 24},
    {"KongReplacement", "0;0;17'17'17'17..-1.4;33'34'35'49'50'51'65'65'65'82;",
     SELF_DRAWN("6,3", "82"), ";", "1014,1;39,1", 6},
    {"KongReplacementAfterADiscard", "0;0;17'17'17'17..-1.4;33'34'35'49'50'51'65'65'65'82;",
     SELF_DRAWN("2,3", "82"), ";", "1014,1", 2},
    {"WildTileNeeded", "0;0;;17'18'53'33'33'33'49'49'49'65'65'65'82;", ON_DISCARD("82"), "53;", "",
     1},
    {"WildTilesAsThemselvesWith258Pair", "0;0;;17'18'19'33'34'35'49'50'51'53'53'53'24;",
     ON_DISCARD("24"), "53;", "1014,1", 2},
    {"WildTilesAsThemselvesOneSuit", "0;0;;17'18'19'20'21'22'23'23'23'53'53'53'25;",
     ON_DISCARD("25"), "53;", "1014,1;1017,1", 12},
};

class GameFansScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(GameFansScenario, ChoosesTheBestFans)
{
    const Scenario& s = GetParam();
    GameTable table;
    table.Set(s.seat, s.table, s.wild);
    MeldList groups;
    FanCountList fans;
    ASSERT_TRUE(table.Calc().BestDecomposition(0, groups, fans));
    EXPECT_FALSE(groups.empty());
    std::string text;
    table.Calc().FanListText(fans, text);
    EXPECT_EQ(text, s.fans);
    EXPECT_EQ(table.Calc().FanTotal(fans), s.total);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Hands, GameFansScenario, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameFans, OneSuitSevenPairsDisplaysAsTheEndPanelShowsIt)
{
    GameTable table;
    table.Set(kScenarios[0].seat, kScenarios[0].table);
    MeldList groups;
    FanCountList fans;
    ASSERT_TRUE(table.Calc().BestDecomposition(0, groups, fans));
    std::string text;
    table.Calc().FanListToDisplayText(fans, text);
    // Each entry is name, value and count; the values 2 and 20 multiply to the row's total of 40.
    EXPECT_EQ(text, "硬胡x2,2,1;清一色七对,20,1");
}

TEST(GameFans, AHandThatDoesNotWinHasNothingToValue)
{
    GameTable table;
    // 17 18 20 cannot form a chow and there is no wild tile to fill the gap.
    table.Set("0;0;;17'18'20'33'33'33'49'49'49'65'65'65'82;", ON_DISCARD("82"));
    MeldList groups;
    // Filled beforehand to show that a failed search empties the list rather than leaving old fans
    // in it.
    FanCountList fans = {{1014, 1}};
    EXPECT_FALSE(table.Calc().BestDecomposition(0, groups, fans));
    EXPECT_TRUE(fans.empty());
    EXPECT_FALSE(table.Calc().FindWinningDecomposition(0));
}

// The game's fans that search every decomposition from inside an
// evaluation leave the decomposition being valued loaded for the fans
// after them.
TEST(GameFans, ANestedSearchLeavesTheValuedDecompositionLoaded)
{
    GameTable table;
    // Row 10 holds three wild tiles, which allow more than one split of the hand.
    table.Set(kScenarios[10].seat, kScenarios[10].table, kScenarios[10].wild);
    MahFanCalc& calc = table.Calc();
    CandidateList candidates;
    ASSERT_TRUE(calc.CollectDecompositions(0, candidates));
    // With a single candidate a nested search could only reload the same groups, and the checks
    // below would prove nothing.
    ASSERT_GT(candidates.size(), 1u);
    calc.LoadDecomposition(0, candidates.front());
    FanCountList fans;
    std::int32_t total = 0;
    calc.EvaluateFans(fans, total);
    EXPECT_EQ(fans, (FanCountList{{1014, 1}}));
    // The row declares no melds, so the loaded groups equal the candidate's own.
    EXPECT_EQ(calc.SecondGroups(), candidates.front().melds);
    EXPECT_EQ(calc.CheckOneFan(1014), 1);
    EXPECT_EQ(calc.SecondGroups(), candidates.front().melds);
}

// The choice agrees with valuing each candidate on its own and keeping the
// last of the best totals; the calculator is left with the last candidate.
TEST(GameFans, TheChoiceAgreesWithValuingEachCandidateAlone)
{
    for (const Scenario& s : kScenarios) {
        SCOPED_TRACE(s.name);
        GameTable table;
        table.Set(s.seat, s.table, s.wild);
        MahFanCalc& calc = table.Calc();
        CandidateList candidates;
        ASSERT_TRUE(calc.CollectDecompositions(0, candidates));
        std::int32_t best = 0;
        FanCountList bestFans;
        MeldList bestGroups;
        for (const DecompositionCandidate& candidate : candidates) {
            calc.LoadDecomposition(0, candidate);
            FanCountList fans;
            std::int32_t total = 0;
            calc.EvaluateFans(fans, total);
            // A tie goes to the later candidate: totals of 2, 6 and 6 choose the third. Starting
            // from 0 lets the first candidate in.
            if (total >= best) {
                best = total;
                bestFans = fans;
                bestGroups = candidate.melds;
            }
        }
        MeldList groups;
        FanCountList fans;
        calc.BestDecomposition(0, groups, fans);
        EXPECT_EQ(fans, bestFans);
        EXPECT_EQ(groups, bestGroups);
        MeldList declared;
        table.State().GetMelds(0, declared);
        MeldList last = declared;
        // Candidates carry only the concealed groups. Loading puts the declared melds in front of
        // them, so the expected list is built in that order.
        last.insert(last.end(), candidates.back().melds.begin(), candidates.back().melds.end());
        EXPECT_EQ(calc.SecondGroups(), last);
    }
}

} // namespace
