// Collecting, loading and choosing decompositions, over a rule engine whose
// decompositions the test scripts.
#include <gtest/gtest.h>

#include <map>

#include "mahjong/fans/GameFanCalc.h"
#include "tests/mahjong/fans/GameTable.h"

namespace {

// The game's engine with scripted candidates per win pattern; it also
// records the hands it was asked to decompose.
class ScriptedEngine : public GameRuleEngine {
public:
    std::map<WinPatternId, CandidateList> candidates;
    mutable std::vector<TileList> asked;

    bool DecomposeByPattern(WinPatternId pattern, const TileList& hand, const WildContext&,
                            CandidateList& out) const override
    {
        asked.push_back(hand);
        const auto it = candidates.find(pattern);
        out = it == candidates.end() ? CandidateList() : it->second;
        return !out.empty();
    }
};

// A calculator subclass that adds one candidate for a custom pattern 9.
class CustomPatternCalc : public GameFanCalc {
public:
    bool DecomposeCustomPattern(std::int16_t, WinPatternId pattern, CandidateList& out) override
    {
        out = {{pattern, {}}};
        return false;
    }
};

DecompositionCandidate Candidate(WinPatternId pattern, MahTile pairTile)
{
    return {pattern, {Group({pairTile, pairTile}, MeldPair)}};
}

class FanCalcSearchTest : public ::testing::Test {
protected:
    FanCalcSearchTest() : engine(new ScriptedEngine), table(true, engine)
    {
        // Seat 0 won on a discard of 0x19 by seat 1.
        table.Set("0;0;;17'17'19;", "2;0,25,0,0,0,1,1");
    }

    ScriptedEngine* engine;
    GameTable table;
    MahFanCalc& calc = table.Calc();
};

TEST_F(FanCalcSearchTest, CandidatesComeInPatternOrder)
{
    engine->candidates[1] = {Candidate(1, 0x11), Candidate(1, 0x12)};
    engine->candidates[2] = {Candidate(2, 0x13)};
    table.State().ClearWinPatterns();
    for (const WinPatternId pattern : {2, 0, 1, 9})
        table.State().AddWinPattern(pattern);
    CandidateList out = {Candidate(5, 0x15)};
    EXPECT_TRUE(calc.CollectDecompositions(0, out));
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].patternId, 2);
    EXPECT_EQ(out[1].melds[0].faces[0], 0x11);
    EXPECT_EQ(out[2].melds[0].faces[0], 0x12);
    // The seat's hand with the winning discard, sorted.
    ASSERT_FALSE(engine->asked.empty());
    EXPECT_EQ(engine->asked.back(), (TileList{0x11, 0x11, 0x13, 0x19}));
}

TEST_F(FanCalcSearchTest, NoCandidateMeansNothingToValue)
{
    CandidateList out = {Candidate(1, 0x11)};
    EXPECT_FALSE(calc.CollectDecompositions(0, out));
    EXPECT_TRUE(out.empty());
    MeldList groups = {Group({0x11, 0x11}, MeldPair)};
    FanCountList fans = {{1014, 1}};
    EXPECT_FALSE(calc.BestDecomposition(0, groups, fans));
    EXPECT_TRUE(groups.empty());
    EXPECT_TRUE(fans.empty());
    EXPECT_FALSE(calc.FindWinningDecomposition(0));
    EXPECT_FALSE(calc.HasFanInAnyDecomposition(0, 1014));
}

TEST_F(FanCalcSearchTest, TheLastOfEqualTotalsWinsAndTheLastLoadedStays)
{
    // Every candidate gets 1014 (no wild tile): equal totals of 2.
    engine->candidates[1] = {Candidate(1, 0x11), Candidate(1, 0x12)};
    engine->candidates[2] = {Candidate(2, 0x13)};
    table.State().SetMeldsText(0, "33'33'33.33.2.2");
    MeldList groups;
    FanCountList fans;
    ASSERT_TRUE(calc.BestDecomposition(0, groups, fans));
    EXPECT_EQ(fans, (FanCountList{{1014, 1}}));
    // The chosen groups come without the declared melds.
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].faces[0], 0x13);
    EXPECT_EQ(calc.GetWinPatternId(), 2);
    ASSERT_EQ(calc.SecondGroups().size(), 2u);
    EXPECT_EQ(calc.SecondGroups()[1].faces[0], 0x13);
}

TEST_F(FanCalcSearchTest, NestedSearchesDoNotDisturbTheChoice)
{
    // One suit won on a kong replacement: 1015 searches every candidate for
    // a big hand from inside each evaluation (1014 x 1017 x 1015 = 24); every
    // candidate scores alike and the last one is chosen.
    table.Set("0;0;;17'17'17'18'18'18'19'19'19'20'20'21'21;", "6,3;0,0,18,0,0,0,0");
    engine->candidates[1] = {Candidate(1, 0x11), Candidate(1, 0x12)};
    MeldList groups;
    FanCountList fans;
    ASSERT_TRUE(calc.BestDecomposition(0, groups, fans));
    EXPECT_EQ(fans, (FanCountList{{1014, 1}, {1017, 1}, {1015, 1}}));
    EXPECT_EQ(calc.FanTotal(fans), 24);
    EXPECT_EQ(groups[0].faces[0], 0x12);
}

TEST_F(FanCalcSearchTest, FindingAWinStopsAtTheFirstCandidateThatReachesTheThreshold)
{
    engine->candidates[1] = {Candidate(1, 0x11), Candidate(1, 0x12)};
    EXPECT_TRUE(calc.FindWinningDecomposition(0));
    EXPECT_EQ(calc.SecondGroups()[0].faces[0], 0x11);
}

TEST_F(FanCalcSearchTest, AFanPresentInSomeCandidateIsFoundAndLeftLoaded)
{
    // Fan 1005 (no chow, pattern 1) holds for the pattern-1 candidate only.
    engine->candidates[2] = {Candidate(2, 0x11)};
    engine->candidates[1] = {Candidate(1, 0x12), Candidate(1, 0x13)};
    table.State().ClearWinPatterns();
    table.State().AddWinPattern(2);
    table.State().AddWinPattern(1);
    EXPECT_TRUE(calc.HasFanInAnyDecomposition(0, 1005));
    EXPECT_EQ(calc.SecondGroups()[0].faces[0], 0x12);
    EXPECT_FALSE(calc.HasFanInAnyDecomposition(0, 1007));
    EXPECT_EQ(calc.SecondGroups()[0].faces[0], 0x13);
}

TEST(FanCalcCustomPattern, PatternsOutsideOneToEightGoToTheCalculatorsHook)
{
    GameTable table;
    CustomPatternCalc calc;
    calc.Attach(&table.State(), &table.Engine());
    table.State().ClearWinPatterns();
    table.State().AddWinPattern(9);
    table.State().AddWinPattern(0);
    CandidateList out;
    EXPECT_TRUE(calc.CollectDecompositions(0, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].patternId, 9);
    EXPECT_EQ(out[1].patternId, 0);
    // The base hook adds nothing.
    EXPECT_FALSE(table.Calc().CollectDecompositions(0, out));
}

} // namespace
