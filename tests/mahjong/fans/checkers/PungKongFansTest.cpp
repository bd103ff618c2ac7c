// Fans of pungs and kongs, and the group rewrites of fans 11, 12 and 23.
#include <gtest/gtest.h>

#include "mahjong/fans/checkers/PungCountFans.h"
#include "mahjong/fans/checkers/SuitFans.h"
#include "tests/mahjong/fans/checkers/FanCases.h"

namespace {

// Three pungs, a kong and a pair, all concealed. The pair is 0x15, decimal 21, which is why the
// fan 12 row won on discard 21 applies and the one won on discard 17 does not.
const MeldList kAllPungs = {Pung(0x11), Pung(0x22), Kong(0x33), Pung(0x44), Pair(0x15)};
// Two concealed kongs and an exposed one among the seat's melds.
const char* const kKongMelds = "0;0;17'17'17'17..-1.4,18'18'18'18..-1.4,19'19'19'19.19.1.3;20;";
// A kong with an empty second field and -1 is concealed; one that names the claimed tile, here 19,
// is exposed. This seat has one of each, so it fails both the two-concealed test of fan 94 and the
// two-exposed test of fan 98.
const char* const kOneKongEach = "0;0;17'17'17'17..-1.4,19'19'19'19.19.1.3;20;";
const char* const kTwoExposed = "0;0;17'17'17'17.17.1.3,19'19'19'19.19.1.3;20;";
// Decimal 17, 19 and 21 are 0x11, 0x13 and 0x15: three, three and four copies, then one 0x41.
// These match kThreeCharacterSets, whose ranks rise in steps of two.
const char* const kCharacterSets = "0;0;;17'17'17'19'19'19'21'21'21'21'65;";
// 97 is the flower 0x61, placed between the 0x11 and 0x13 sets so that a scan expecting the sets
// side by side would miss the second one.
const char* const kFlowerBetween = "0;0;;17'17'17'97'19'19'19'21'21'21'21;";
const MeldList kThreeCharacterSets = {Pung(0x11), Pung(0x13), Kong(0x15), Pair(0x41)};
// The fourth set, 0x17, is an exposed pung, so the rows for fans 143 and 144 also show that the
// sets need not all be concealed.
const MeldList kFourCharacterSets = {Pung(0x11), Pung(0x13), Kong(0x15), Pung(0x17, MeldPung), Pair(0x41)};

// For fans that read only the groups. The list is taken by value and moved into the row, so a
// shared constant such as kAllPungs is copied at the call and never altered.
FanCase WithGroups(FanId id, std::int16_t expected, MeldList groups)
{
    return {.id = id, .expected = expected, .groups = std::move(groups)};
}

} // namespace

// Must be called after start-up, since it copies namespace-scope lists that are built during
// static initialisation. Many fans read two sources, the groups and the seat text, and the rows
// vary one at a time: fan 142 is refused with two groups though the seat holds all three sets, and
// fan 144 is refused with four groups though the seat lacks 0x17.
FanCaseList PungKongCases()
{
    // Some results are counts, not yes or no. For fan 25 the values fit two per concealed kong and
    // one per exposed kong: kKongMelds gives 2 * 2 + 1 = 5, and marking one of each as already
    // counted for seat 0 leaves 1 * 2 + 0 = 2. Fan 24 gives 3 for the same melds. Kongs are not
    // interchangeable with pungs everywhere: fan 79 accepts one among its three sets, while fans
    // 64 and 172 refuse it, and fan 168 wants both sets to be of the same kind.
    return {
        WithGroups(5, 1, {Kong(0x11, MeldExposedKong), Kong(0x12), Kong(0x13, MeldAddedKong), Kong(0x14)}),
        WithGroups(5, 0, {Kong(0x11, MeldExposedKong), Kong(0x12), Kong(0x13, MeldAddedKong), Pung(0x14)}),
        WithGroups(66, 1, {Kong(0x11, MeldExposedKong), Kong(0x12), Kong(0x13, MeldAddedKong)}),
        WithGroups(66, 0, {Kong(0x11, MeldExposedKong), Kong(0x12), Pung(0x13)}),
        {.id = 12, .expected = 1, .groups = kAllPungs},
        // Won on a discard that completed a pung rather than the pair.
        {.id = 12, .expected = 0, .groups = kAllPungs, .table = "2;0,17,0,0,0,1,1"},
        {.id = 12, .expected = 1, .groups = kAllPungs, .table = "2;0,21,0,0,0,1,1"},
        WithGroups(12, 0, {Pung(0x11), Pung(0x22), Chow(0x33), Pung(0x44), Pair(0x15)}),
        WithGroups(12, 0, {Pung(0x11), Pung(0x22), Pung(0x44), Pair(0x15)}),
        WithGroups(23, 1, kAllPungs),
        WithGroups(23, 0, {Pung(0x11), Chow(0x22, MeldChow), Pair(0x15)}),
        {.id = 23, .expected = 0, .groups = kAllPungs, .pattern = 2},
        {.id = 24, .expected = 3, .seat = kKongMelds},
        {.id = 24, .expected = 0},
        {.id = 25, .expected = 5, .seat = kKongMelds},
        {.id = 25, .expected = 0},
        {.id = 25, .expected = 2, .seat = kKongMelds,
         .setup = [](MahTableState& s) { s.SetConcealedKongsCounted(0, 1); s.SetExposedKongsCounted(0, 1); }},
        WithGroups(64, 1, {Pung(0x12), Pung(0x13), Pung(0x14), Pung(0x15)}),
        WithGroups(64, 0, {Pung(0x12), Pung(0x13), Pung(0x14), Kong(0x15)}),
        WithGroups(71, 1, {Pung(0x12), Pung(0x13), Pung(0x14)}),
        WithGroups(71, 0, {Pung(0x41), Pung(0x42), Pung(0x43)}),
        WithGroups(79, 1, {Pung(0x13), Kong(0x23), Pung(0x33)}),
        WithGroups(79, 0, {Pung(0x13), Kong(0x23), Pung(0x34)}),
        WithGroups(80, 1, {Pung(0x13), Kong(0x23), Pung(0x33)}),
        WithGroups(80, 0, {Pung(0x13), Kong(0x23), Pung(0x33, MeldPung)}),
        WithGroups(80, 1, {Pung(0x13), Kong(0x23), Pung(0x35), Pung(0x41)}),  // four: "three or more"
        WithGroups(80, 1, {Pung(0x13), Kong(0x23), Pung(0x35), Pung(0x41, MeldPung)}),
        WithGroups(88, 1, {Pung(0x12), Pung(0x23), Pung(0x34)}),
        WithGroups(88, 1, {Pung(0x34), Pung(0x13), Pung(0x22)}),
        WithGroups(88, 0, {Pung(0x12), Pung(0x23), Pung(0x35)}),
        {.id = 94, .expected = 1, .seat = kKongMelds},
        {.id = 94, .expected = 0, .seat = kOneKongEach},
        {.id = 98, .expected = 1, .seat = kTwoExposed},
        {.id = 98, .expected = 0, .seat = kKongMelds},
        // Four 5s of dots spread over a pung and a chow, not held as a kong.
        WithGroups(103, 1, {Pung(0x35), Chow(0x33), Pair(0x11)}),
        WithGroups(103, 0, {Kong(0x35), Chow(0x33), Pair(0x11)}),
        WithGroups(104, 1, {Pung(0x15), Pung(0x25)}),
        WithGroups(104, 1, {Pung(0x15), Pung(0x35)}),
        WithGroups(104, 0, {Pung(0x15), Pung(0x26)}),
        // One concealed pung: each of its three tiles in the hand adds 1.
        {.id = 105, .expected = 1, .groups = {Pung(0x11), Chow(0x12)}, .seat = kHand13},
        {.id = 105, .expected = 0, .groups = {Pung(0x14), Chow(0x12)}, .seat = kHand13},
        // No pung tile in the hand: the concealed kongs alone reach two, or not.
        {.id = 105, .expected = 1, .seat = kKongMelds},
        {.id = 105, .expected = 0, .seat = kOneKongEach},
        {.id = 106, .expected = 1, .seat = kOneKongEach},
        {.id = 106, .expected = 0, .seat = kTwoExposed},
        WithGroups(112, 2, {Pung(0x53), Pung(0x39), Chow(0x12), Pair(0x11)}),
        WithGroups(112, 0, {Chow(0x11), Pair(0x19)}),
        WithGroups(113, 4, {Kong(0x11, MeldExposedKong), Kong(0x12)}),
        WithGroups(113, 0, {Kong(0x12)}),
        WithGroups(121, 3, {Pung(0x11), Kong(0x12, MeldAddedKong), Pung(0x13, MeldPung), Chow(0x21)}),
        WithGroups(121, 0, {Chow(0x21)}),
        WithGroups(122, 1, {Pung(0x11), Kong(0x12, MeldAddedKong), Pung(0x13, MeldPung), Chow(0x21)}),
        WithGroups(122, 0, kAllPungs),
        {.id = 123, .expected = 1, .groups = {Pung(0x11), Pung(0x22), Pung(0x33), Pung(0x44), Pair(0x15)},
         .table = "3;0,0,18,0,0,0,0", .seat = kHand13},
        {.id = 123, .expected = 0, .groups = {Pung(0x11), Chow(0x22), Pung(0x33), Pung(0x44), Pair(0x15)},
         .table = "3;0,0,18,0,0,0,0", .seat = kHand13},
        WithGroups(141, 1, kThreeCharacterSets),
        WithGroups(141, 0, {Pung(0x11), Pung(0x13), Pung(0x21), Pair(0x15)}),
        {.id = 142, .expected = 1, .groups = kThreeCharacterSets, .seat = kCharacterSets},
        // A flower between the sets is passed over.
        {.id = 142, .expected = 1, .groups = kThreeCharacterSets, .seat = kFlowerBetween},
        {.id = 142, .expected = 0, .groups = {Pung(0x11), Pung(0x13)}, .seat = kCharacterSets},
        WithGroups(143, 1, kFourCharacterSets),
        WithGroups(143, 0, kThreeCharacterSets),
        {.id = 144, .expected = 1, .groups = kFourCharacterSets, .seat = "0;0;;17'17'17'19'19'19'21'21'21'21'23'23'23;"},
        {.id = 144, .expected = 0, .groups = kFourCharacterSets, .seat = kCharacterSets},
        {.id = 145, .expected = 1, .groups = {Pung(0x41), Pung(0x42), Pung(0x43)},
         .seat = "0;0;;65'65'65'66'66'66'67'67'67;"},
        {.id = 145, .expected = 0, .groups = {Pung(0x41), Pung(0x42), Pung(0x44)},
         .seat = "0;0;;65'65'65'66'66'66'68'68'68;"},
        WithGroups(168, 1, {Pung(0x11), Pung(0x19)}),
        WithGroups(168, 1, {Kong(0x31), Kong(0x39, MeldExposedKong)}),
        WithGroups(168, 0, {Pung(0x11), Kong(0x19)}),
        {.id = 169, .expected = 1, .groups = {Pung(0x11), Pung(0x19)}, .seat = "0;0;;17'17'17;"},
        {.id = 169, .expected = 0, .groups = {Pung(0x11), Pung(0x19)}, .seat = "0;0;;25'25'25;"},
        {.id = 172, .expected = 1, .groups = {Pung(0x13), Pung(0x23), Pung(0x33)}, .seat = "0;0;;19'19'19;"},
        {.id = 172, .expected = 0, .groups = {Pung(0x13), Pung(0x23), Kong(0x33)}, .seat = "0;0;;19'19'19;"},
    };
}

TEST(PungKongFans, Cases)
{
    // The seat text is printed because many rows of one fan differ only there.
    for (const FanCase& row : PungKongCases())
        EXPECT_EQ(RunFanCase(row), row.expected) << "fan " << row.id << " seat " << row.seat;
}

// Fans 11, 12 and 23 write wild sets back as resolved groups; the group
// index is not rebuilt.
class GroupRewrites : public ::testing::Test {
protected:
    // Decimal 53 is 0x35, the tile every WildGroup in these tests is made of. The context is set
    // once here, before any groups are loaded.
    GroupRewrites() : table(false) { table.State().SetWildContextText("53;"); }

    // Loading replaces the stored groups, so it also undoes what an earlier check wrote back. Call
    // it again before a run that must start from unresolved groups.
    const MeldList& Load(const MeldList& groups, WinPatternId pattern = 1)
    {
        table.Calc().LoadDecomposition(0, {pattern, groups});
        return table.Calc().SecondGroups();
    }

    // Runs one checker directly, without registering its fan, so the test chooses the flag itself.
    // The owner must be set before Check, because it is the checker's only link to the loaded
    // groups. A new checker for each run means that only the calculator carries state from one run
    // to the next.
    template <class Checker>
    std::int16_t Run(std::uint8_t flag)
    {
        Checker checker;
        checker.SetOwner(&table.Calc());
        return checker.Check(0, flag);
    }

    GameTable table;
};

TEST_F(GroupRewrites, AllPungsStoresWildSetsOnlyWhenAskedAlone)
{
    // The third group is three wild 0x35 tiles showing their own face. Resolving it changes only
    // its type, so the expected list is a copy with that one field set.
    const MeldList groups = {Pung(0x11), Pung(0x22), WildGroup(0x35, {0x35, 0x35, 0x35}), Pung(0x44), Pair(0x15)};
    MeldList resolved = groups;
    resolved[2].type = MeldHandPung;

    // Flag 1 is tried first, since the run with flag 0 rewrites the groups and would spoil the
    // comparison with the original list. Both runs return 1; only the second stores. CountPungs
    // still finds no 0x35 afterwards because it reads the index made at loading.
    Load(groups);
    EXPECT_EQ(Run<FourConcealedPungs>(1), 1);
    EXPECT_EQ(table.Calc().SecondGroups(), groups);
    EXPECT_EQ(Run<FourConcealedPungs>(0), 1);
    EXPECT_EQ(table.Calc().SecondGroups(), resolved);
    EXPECT_EQ(table.Calc().CountPungs(0x35), 0);

    // A refused hand stores nothing under either flag.
    const MeldList withChow = {Chow(0x11), Pung(0x22), WildGroup(0x35, {0x35, 0x35, 0x35}), Pung(0x44), Pair(0x15)};
    Load(withChow);
    EXPECT_EQ(Run<FourConcealedPungs>(0), 0);
    EXPECT_EQ(table.Calc().SecondGroups(), withChow);
}

TEST_F(GroupRewrites, NoChowsStoresWildSetsUnderBothFlags)
{
    const MeldList groups = {Pung(0x11), WildGroup(0x35, {0x35, 0x35, 0x35}), Pair(0x15)};
    MeldList resolved = groups;
    resolved[1].type = MeldHandPung;
    // Groups are loaded again for each flag; otherwise the second pass would start from the
    // already resolved list and prove nothing.
    for (const std::uint8_t flag : {0, 1}) {
        Load(groups);
        EXPECT_EQ(Run<NoChowsSetsAndPair>(flag), 1);
        EXPECT_EQ(table.Calc().SecondGroups(), resolved) << int(flag);
        // A later check that reads types sees a pung there; the index does not.
        EXPECT_EQ(table.Calc().CountGroupsOfType(MeldHandPung), 2);
        EXPECT_EQ(table.Calc().CountPungs(0x35), 0);
    }
    // Not applying, it leaves the groups alone.
    const MeldList withChow = {Chow(0x11), WildGroup(0x35, {0x35, 0x35, 0x35}), Pair(0x15)};
    Load(withChow);
    EXPECT_EQ(Run<NoChowsSetsAndPair>(1), 0);
    EXPECT_EQ(table.Calc().SecondGroups(), withChow);
}

TEST_F(GroupRewrites, NoChowsBeforeAllPungsInOneEvaluation)
{
    // Registered after fan 23, fan 12 (and fan 80, which counts types) see
    // the wild set as a pung.
    table.Calc().SetDefaultExclusionMode(1);
    // Fan 80 is registered on both sides of fan 23 to show that order matters. The first time it
    // sees two concealed pungs and a wild set, and does not apply. Fan 23 then stores the wild set
    // as a concealed pung, so the second time there are three.
    for (const FanId id : {80, 23, 80})
        table.Calc().RegisterFan(id, "", 1);
    Load({Pung(0x11), Pung(0x22), WildGroup(0x35, {0x35, 0x35, 0x35}), Pair(0x15)});
    FanCountList fans;
    std::int32_t total = 0;
    table.Calc().EvaluateFans(fans, total);
    // One entry for fan 80, placed after fan 23, shows that only the later registration counted.
    EXPECT_EQ(fans, (FanCountList{{23, 1}, {80, 1}}));
}

TEST_F(GroupRewrites, AllHonourGroupsStoresEastWindsOnlyWhenAskedAlone)
{
    // The wild sets arrive with the faces 0x15, which is no honour, so storing them has to change
    // faces as well as types.
    const MeldList groups = {Pung(0x41), WildGroup(0x35, {0x15, 0x15, 0x15}), WildGroup(0x35, {0x15, 0x15})};
    Load(groups);
    EXPECT_EQ(Run<AllHonourGroups>(1), 1);
    EXPECT_EQ(table.Calc().SecondGroups(), groups);
    EXPECT_EQ(Run<AllHonourGroups>(0), 1);
    const MeldList& stored = table.Calc().SecondGroups();
    // The tiles remain 0x35 while the faces become 0x41; the set of three turns into a concealed
    // pung and the set of two into a pair.
    EXPECT_EQ(stored[1], Group({0x35, 0x35, 0x35}, MeldHandPung, {0x41, 0x41, 0x41}));
    EXPECT_EQ(stored[2], Group({0x35, 0x35}, MeldPair, {0x41, 0x41}));
}
