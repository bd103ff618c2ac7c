// The checker factory: pools, the shared factory's reference count, and the
// lending of checkers.
#include <gtest/gtest.h>

#include "mahjong/fans/FanFactoryAccess.h"
#include "mahjong/fans/GameFanFactory.h"
#include "mahjong/fans/MahFanChecker.h"
#include "tests/mahjong/fans/GameTable.h"

namespace {

// Holds the shared factory for one test.
class FanFactoryTest : public ::testing::Test {
protected:
    // Without a held factory GetFanChecker answers null, so every test of this fixture needs the
    // hold first.
    void SetUp() override { AcquireFanFactory(); }
    // A count of 0 proves that the test, and those before it, left no hold behind.
    void TearDown() override { EXPECT_EQ(ReleaseFanFactory(), 0); }
};

// A checker of an id no pool serves.
class ForeignChecker final : public FanCheckerOf<5000> {
public:
    std::int16_t Check(std::int16_t, std::uint8_t) override { return 1; }
};

TEST_F(FanFactoryTest, IdsWithoutAClassGetNoChecker)
{
    // 0 and 178 lie just outside the generic ids and 81 is a gap within them; 1000 and 1018 lie on
    // either side of the game's range 1001 to 1017.
    for (const FanId id : {0, 81, 178, 1000, 1018, -1})
        EXPECT_EQ(GetFanChecker(id), nullptr) << id;
}

TEST_F(FanFactoryTest, EveryGameIdGetsACheckerOfItsOwnId)
{
    for (FanId id = 1001; id <= 1017; ++id) {
        MahFanChecker* checker = GetFanChecker(id);
        ASSERT_NE(checker, nullptr) << id;
        EXPECT_EQ(checker->GetFanId(), id);
        EXPECT_TRUE(ReleaseFanChecker(checker));
    }
    // The shared factory serves these generic ids as well as the game's own.
    for (const FanId id : {11, 31, 32, 39, 58, 59}) {
        MahFanChecker* checker = GetFanChecker(id);
        ASSERT_NE(checker, nullptr) << id;
        EXPECT_EQ(checker->GetFanId(), id);
        EXPECT_TRUE(ReleaseFanChecker(checker));
    }
}

TEST_F(FanFactoryTest, PoolsLendTheOldestIdleCheckerFirst)
{
    MahFanChecker* first = GetFanChecker(39);
    MahFanChecker* second = GetFanChecker(39);
    // Both are lent at the same time, so they must be two objects.
    ASSERT_NE(first, second);
    ASSERT_TRUE(ReleaseFanChecker(first));
    ASSERT_TRUE(ReleaseFanChecker(second));
    // The pool is a queue: first went back before second and comes out before it. A stack would
    // hand out second here.
    EXPECT_EQ(GetFanChecker(39), first);
    EXPECT_EQ(GetFanChecker(39), second);
    // A new checker once the pool is empty.
    MahFanChecker* third = GetFanChecker(39);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    for (MahFanChecker* checker : {first, second, third})
        ReleaseFanChecker(checker);
}

TEST_F(FanFactoryTest, EachIdHasItsOwnPool)
{
    MahFanChecker* given = GetFanChecker(58);
    ASSERT_TRUE(ReleaseFanChecker(given));
    // Fan 58's checker is idle at this point, so a pool shared between ids would lend it here
    // under the wrong id.
    MahFanChecker* other = GetFanChecker(59);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, given);
    EXPECT_EQ(other->GetFanId(), 59);
    EXPECT_EQ(GetFanChecker(58), given);
    ReleaseFanChecker(other);
    ReleaseFanChecker(given);
}

TEST_F(FanFactoryTest, ReleaseRefusesNullAndForeignCheckers)
{
    EXPECT_FALSE(ReleaseFanChecker(nullptr));
    // The checker lives on the stack and its id 5000 has no pool. The refusal leaves its ownership
    // with the test.
    ForeignChecker foreign;
    EXPECT_FALSE(ReleaseFanChecker(&foreign));
}

TEST_F(FanFactoryTest, ACheckerGivenBackTwiceIsCaught)
{
    MahFanChecker* checker = GetFanChecker(1014);
    ASSERT_TRUE(ReleaseFanChecker(checker));
#ifdef NDEBUG
    // Without debug checks the second release is only refused. A second entry in the pool would
    // lend one object to two borrowers.
    EXPECT_FALSE(ReleaseFanChecker(checker));
    // It stays idle once: lent once, then a new one.
    MahFanChecker* again = GetFanChecker(1014);
    MahFanChecker* fresh = GetFanChecker(1014);
    EXPECT_EQ(again, checker);
    EXPECT_NE(fresh, checker);
    ReleaseFanChecker(again);
    ReleaseFanChecker(fresh);
#else
    // EXPECT_DEATH runs the call in a child process, so this process still has the checker idle
    // once and TearDown can release the factory normally.
    EXPECT_DEATH(ReleaseFanChecker(checker), "released twice");
#endif
}

TEST(FanFactoryCount, TheLastReleaseDeletesTheFactory)
{
    // This relies on no earlier test still holding the factory.
    EXPECT_EQ(GetFanChecker(39), nullptr);
    EXPECT_EQ(ReleaseFanFactory(), 0); // nothing to release
    AcquireFanFactory();
    AcquireFanFactory();
    // Two holds were taken, so one remains and the factory still lends below.
    EXPECT_EQ(ReleaseFanFactory(), 1);
    MahFanChecker* checker = GetFanChecker(39);
    ASSERT_NE(checker, nullptr);
    EXPECT_TRUE(ReleaseFanChecker(checker));
    EXPECT_EQ(ReleaseFanFactory(), 0);
    EXPECT_EQ(GetFanChecker(39), nullptr);
    // The checker went back before the last release, so the call must refuse because there is no
    // factory, without reading the checker.
    EXPECT_FALSE(ReleaseFanChecker(checker)); // no factory to give it to
}

TEST(FanFactoryCount, ACheckerWithoutOwnerReadsNothing)
{
    // A factory can also be used directly, with no shared hold; its checkers start without an
    // owner and report seat 0.
    GameFanFactory factory;
    MahFanChecker* checker = factory.GetChecker(1016);
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(checker->GetOwner(), nullptr);
    EXPECT_EQ(checker->GetTableState(), nullptr);
    EXPECT_EQ(checker->GetRuleEngine(), nullptr);
    EXPECT_EQ(checker->GetSeat(), 0);
    EXPECT_TRUE(factory.ReleaseChecker(checker));
}

TEST(FanFactoryCount, AGenericFactoryServesNoGameIds)
{
    MahFanFactory factory;
    EXPECT_EQ(factory.GetChecker(1014), nullptr);
    MahFanChecker* checker = factory.GetChecker(39);
    // The base factory knows the generic ids only; 1014 comes from the game's subclass.
    ASSERT_NE(checker, nullptr);
    EXPECT_TRUE(factory.ReleaseChecker(checker));
}

TEST(FanFactoryCount, ACalculatorThatOutlivesTheFactoryFreesItsCheckers)
{
    AcquireFanFactory();
    auto calc = std::make_unique<MahFanCalc>();
    // Registering borrows a checker, so it has to happen while the factory is held. The factory
    // then goes first, which leaves the calculator to free what it borrowed.
    calc->RegisterFan(39, "", 3);
    EXPECT_EQ(ReleaseFanFactory(), 0);
    calc.reset(); // the sanitizer build's leak check sees the checker freed
}

// Whole lifetimes of tables: the leak checker of the sanitizer build sees
// every checker lent, registered, given back and deleted.
TEST(FanFactoryCount, TableLifetimesLeaveNothingBehind)
{
    for (int round = 0; round < 3; ++round) {
        GameTable first;
        {
            GameTable second;
            // Both tables hold the factory here. When the inner one ends, the outer hold keeps it
            // alive for the loan below.
            EXPECT_EQ(second.Calc().CheckOneFan(1007), 0);
        }
        MahFanChecker* lent = GetFanChecker(1015);
        ASSERT_NE(lent, nullptr);
        EXPECT_TRUE(ReleaseFanChecker(lent));
    }
    // The last table of each round took the factory with it, so every round started from a new
    // one.
    EXPECT_EQ(GetFanChecker(39), nullptr);
}

} // namespace
