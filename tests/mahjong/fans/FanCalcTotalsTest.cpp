// The calculator's registry, exclusion relations, totals and fan-list texts,
// over fans whose counts the test scripts.
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "mahjong/fans/MahFanChecker.h"
#include "tests/mahjong/fans/GameTable.h"

namespace {

// Ids above 2000 have no checker class, so the calculator asks its custom
// check, which answers the scripted count.
class ScriptedCalc : public MahFanCalc {
public:
    // The count to report for each id; a test may change it between evaluations.
    std::map<FanId, std::int16_t> counts;
    std::int16_t CheckCustomFan(FanId id) override
    {
        // Looked up with find, because operator[] would add an entry for every id asked about.
        const auto it = counts.find(id);
        return it == counts.end() ? 0 : it->second;
    }
};

class FanCalcTotalsTest : public ::testing::Test {
protected:
    // The evaluation must succeed even when it finds no fan; an empty list is a valid result, not
    // a failure.
    FanCountList Evaluate(std::int32_t& total)
    {
        FanCountList fans;
        EXPECT_TRUE(calc.EvaluateFans(fans, total));
        return fans;
    }

    // Declared before the calculator so that it is built first and destroyed last, since
    // registering fans takes checkers from the shared pool.
    FanFactoryHold factory;
    ScriptedCalc calc;
};

TEST_F(FanCalcTotalsTest, ANewCalculatorAddsAndAllowsNothing)
{
    EXPECT_EQ(calc.GetScoreMode(), 0);
    EXPECT_EQ(calc.GetDefaultExclusionMode(), 0);
    EXPECT_EQ(calc.GetSeat(), 0);
    EXPECT_EQ(calc.GetWinPatternId(), 0);
    EXPECT_EQ(calc.GetGroupCount(), 0);
    EXPECT_FALSE(calc.IsReservedFlagSet());
    EXPECT_EQ(calc.GetReservedValue(), 0u);
    // An id that was never registered reads as an empty name, 0 points and the default mode
    // instead of failing.
    EXPECT_EQ(calc.GetFanName(2001), "");
    EXPECT_EQ(calc.GetFanPoints(2001), 0);
    EXPECT_EQ(calc.GetFanExclusionMode(2001), 0);
    EXPECT_EQ(calc.FanTotal({}), 0);
}

TEST_F(FanCalcTotalsTest, TheFirstRegistrationOfAnIdStays)
{
    calc.RegisterFan(2001, "a", 3);
    calc.RegisterFan(2001, "b", 5);
    EXPECT_EQ(calc.GetFanName(2001), "a");
    EXPECT_EQ(calc.GetFanPoints(2001), 3);
    // The id stands twice in the evaluation order; at its second turn it
    // meets its own first result, and mode 0 without a pair refuses it.
    calc.counts[2001] = 1;
    std::int32_t total = 0;
    const FanCountList fans = Evaluate(total);
    EXPECT_EQ(fans, (FanCountList{{2001, 1}}));
    EXPECT_EQ(total, 3);
    // Pairing the id with itself lets its second turn through, so its 3 points count twice.
    calc.SetFanAllowedWith(2001, 2001, 1);
    EXPECT_EQ(Evaluate(total), (FanCountList{{2001, 1}, {2001, 1}}));
    EXPECT_EQ(total, 6);
}

TEST_F(FanCalcTotalsTest, ASecondRegistrationGivesItsCheckerBack)
{
    // Unlike the scripted ids, 39 has a checker class. The first registration keeps its checker
    // and the second has to return the one it took.
    calc.RegisterFan(39, "", 3);
    calc.RegisterFan(39, "", 3);
    // The pool holds the second checker, which still names its last owner.
    MahFanChecker* givenBack = GetFanChecker(39);
    MahFanChecker* fresh = GetFanChecker(39);
    ASSERT_NE(givenBack, nullptr);
    EXPECT_EQ(givenBack->GetOwner(), &calc);
    EXPECT_EQ(fresh->GetOwner(), nullptr);
    // Both were taken out of the pool by hand, so both have to go back.
    ReleaseFanChecker(givenBack);
    ReleaseFanChecker(fresh);
}

TEST_F(FanCalcTotalsTest, TheFoundFansModeDecidesCompatibility)
{
    // Mode 0 allows only paired fans; any other mode refuses only paired ones.
    EXPECT_FALSE(calc.IsFanCompatible(2001, 2002));
    calc.SetFanAllowedWith(2001, 2002, 1);
    EXPECT_TRUE(calc.IsFanCompatible(2001, 2002));
    // A pair holds in both directions: it may be set, asked for or cleared with the ids in either
    // order.
    EXPECT_TRUE(calc.IsFanCompatible(2002, 2001));
    calc.SetFanAllowedWith(2002, 2001, 0);
    EXPECT_FALSE(calc.IsFanCompatible(2001, 2002));

    // The first argument is the fan already found, and its mode decides. 2003 now accepts 2004
    // until the two are paired as excluded, while asking the other way round goes by the mode of
    // 2004.
    calc.SetFanExclusionMode(2003, 1);
    EXPECT_EQ(calc.GetFanExclusionMode(2003), 1);
    EXPECT_TRUE(calc.IsFanCompatible(2003, 2004));
    calc.SetFanExcludedWith(2003, 2004, 1);
    EXPECT_FALSE(calc.IsFanCompatible(2003, 2004));
    // 2004 keeps the default mode 0: the excluded-with pair plays no part.
    EXPECT_FALSE(calc.IsFanCompatible(2004, 2003));
    // 2004 has no mode of its own, so it follows the new default. The excluded pair now refuses
    // 2003, and the unpaired 2005 is let in.
    calc.SetDefaultExclusionMode(2);
    EXPECT_FALSE(calc.IsFanCompatible(2004, 2003));
    EXPECT_TRUE(calc.IsFanCompatible(2004, 2005));
}

TEST_F(FanCalcTotalsTest, EvaluationSkipsFansRefusedByThoseFound)
{
    for (const FanId id : {2001, 2002, 2003})
        calc.RegisterFan(id, "", 2);
    calc.counts = {{2001, 1}, {2002, 1}, {2003, 1}};
    // 2001 is found first and refuses 2002, for which it has no pair, but allows 2003: two fans of
    // 2 points make 4. 2002 has no say over 2003, because it was never found itself.
    calc.SetFanAllowedWith(2001, 2003, 1);
    std::int32_t total = 0;
    EXPECT_EQ(Evaluate(total), (FanCountList{{2001, 1}, {2003, 1}}));
    EXPECT_EQ(total, 4);
    // A negative count is absent.
    calc.counts[2001] = -1;
    // With 2001 absent, 2002 is found first and in turn refuses 2003.
    EXPECT_EQ(Evaluate(total), (FanCountList{{2002, 1}}));
}

// The three multiply formulas, kept as they are: evaluation weighs a count
// n by 2^(n-1), the list total by n, the threshold test by nothing.
struct MultiplyCase {
    std::int16_t count;
    std::int32_t evaluated;
    std::int32_t listed;
};

// Joins the shared fixture with a parameter, so each row runs as its own test with a fresh
// calculator.
class MultiplyFormulas : public FanCalcTotalsTest, public ::testing::WithParamInterface<MultiplyCase> {};

TEST_P(MultiplyFormulas, DifferFromCountThreeOn)
{
    const MultiplyCase c = GetParam();
    calc.SetScoreMode(1);
    calc.RegisterFan(2001, "", 3);
    calc.counts[2001] = c.count;
    std::int32_t total = 0;
    const FanCountList fans = Evaluate(total);
    EXPECT_EQ(total, c.evaluated);
    EXPECT_EQ(calc.FanTotal(fans), c.listed);
}

// With 3 points, a count of 3 evaluates to 3 x 4 = 12 but lists as 3 x 3 = 9, and a count of 4
// gives 3 x 8 = 24 against 12. At 1 and 2 both formulas agree.
INSTANTIATE_TEST_SUITE_P(Counts, MultiplyFormulas,
                         ::testing::Values(MultiplyCase{1, 3, 3}, MultiplyCase{2, 6, 6},
                                           MultiplyCase{3, 12, 9}, MultiplyCase{4, 24, 12}));

TEST_F(FanCalcTotalsTest, AddModeWeighsByCount)
{
    calc.RegisterFan(2001, "", 3);
    calc.RegisterFan(2002, "", 4);
    // Needed for 2002 to be found at all, since mode 0 refuses unpaired fans.
    calc.SetFanAllowedWith(2001, 2002, 1);
    calc.counts = {{2001, 2}, {2002, 1}};
    std::int32_t total = 0;
    const FanCountList fans = Evaluate(total);
    // 3 x 2 + 4 x 1 = 10. When adding, evaluation and list total use the same weight.
    EXPECT_EQ(total, 10);
    EXPECT_EQ(calc.FanTotal(fans), 10);
}

TEST_F(FanCalcTotalsTest, NoFanFoundTotalsTheStartValue)
{
    calc.RegisterFan(2001, "", 3);
    // An arbitrary value, to show that the evaluation overwrites it: with 0 when adding and 1 when
    // multiplying, the values that leave a sum or product unchanged.
    std::int32_t total = -7;
    EXPECT_TRUE(Evaluate(total).empty());
    EXPECT_EQ(total, 0);
    calc.SetScoreMode(1);
    EXPECT_TRUE(Evaluate(total).empty());
    EXPECT_EQ(total, 1);
    EXPECT_EQ(calc.FanTotal({}), 1);
}

TEST_F(FanCalcTotalsTest, TotalsSaturateInsteadOfWrapping)
{
    calc.SetScoreMode(1);
    calc.RegisterFan(2001, "", 100000);
    calc.RegisterFan(2002, "", 100000);
    calc.RegisterFan(2003, "", -1);
    // Mode 1 refuses only paired fans, and no pairs are set here, so all three can be found
    // together.
    calc.SetFanExclusionMode(2001, 1);
    calc.SetFanExclusionMode(2002, 1);
    calc.counts = {{2001, 1}, {2002, 1}};
    std::int32_t total = 0;
    FanCountList fans = Evaluate(total);
    // 100000 x 100000 is 10000000000, far above INT_MAX, which is 2147483647.
    EXPECT_EQ(total, INT_MAX);
    EXPECT_EQ(calc.FanTotal(fans), INT_MAX);
    calc.counts[2003] = 1;
    fans = Evaluate(total);
    // The product is clamped at every step: it reaches INT_MAX first and then changes sign.
    // Clamping only at the end would give INT_MIN.
    EXPECT_EQ(total, -INT_MAX);
    EXPECT_EQ(calc.FanTotal({{2001, 1}, {2002, 1}, {2002, 1}, {2003, 1}}), -INT_MAX);

    // A count far beyond 32 bits of weight.
    calc.counts = {{2001, 32767}};
    Evaluate(total);
    EXPECT_EQ(total, INT_MAX);
    calc.counts = {{2003, 32767}};
    // The weight is 2^32766 and the points are -1, so a single step goes straight past the lower
    // limit and ends at INT_MIN, not -INT_MAX.
    Evaluate(total);
    EXPECT_EQ(total, INT_MIN);

    calc.SetScoreMode(0);
    // When adding, the first entry alone is 100000 x 32767 = 3276700000, already over the limit.
    EXPECT_EQ(calc.FanTotal({{2001, 32767}, {2002, 32767}}), INT_MAX);
}

TEST_F(FanCalcTotalsTest, TheThresholdTestAsksOnlyFansWithCheckers)
{
    calc.SetScoreMode(1);
    calc.RegisterFan(2001, "", 5);
    calc.counts[2001] = 1;
    // 2001 is counted only through the custom check, which the threshold test does not consult,
    // although the evaluation below finds it worth 5.
    EXPECT_FALSE(calc.ReachesThreshold());
    std::int32_t total = 0;
    Evaluate(total);
    EXPECT_EQ(total, 5);
}

TEST_F(FanCalcTotalsTest, FanListTexts)
{
    calc.RegisterFan(39, "杠开", 3);
    // Filled beforehand to show that the text is replaced, not added to.
    std::string text = "old";
    EXPECT_TRUE(calc.FanListText({}, text));
    EXPECT_EQ(text, "");
    calc.FanListText({{1014, 1}, {1016, 1}}, text);
    // Entries are joined with semicolons and none follows the last. The ids need not be
    // registered.
    EXPECT_EQ(text, "1014,1;1016,1");
    calc.FanListText({{39, 1}}, text);
    EXPECT_EQ(text, "39,1");
    calc.FanListToDisplayText({{39, 1}, {-5, -2}}, text);
    // The display text holds name, points and count. The unknown id -5 gets an empty name and 0
    // points, and its negative count is written as it stands.
    EXPECT_EQ(text, "杠开,3,1;,0,-2");
}

TEST_F(FanCalcTotalsTest, FansWithoutACheckerClassAreNotCheckedAlone)
{
    EXPECT_EQ(calc.CheckOneFan(2001), 0);
    EXPECT_FALSE(calc.HasFanInAnyDecomposition(0, 2001));
}

} // namespace
