/*
 * Compares MersenneTwister draw by draw with std::mt19937 given the same seed, then does the same
 * for the random helpers of BattleFuncion. The two generators must stay in step, so a helper that
 * takes one draw too many or too few shifts the later comparisons and is caught as well.
 * BattleFuncion keeps one generator behind static calls, so its tests set the seed before drawing.
 */
#include "world/MersenneTwister.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

#include "world/BattleFuncion.h"

namespace {

constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();

// The C++ standard fixes this value for std::mt19937, whose default seed is 5489, so no reference
// object is needed.
TEST(MersenneTwisterTest, TenThousandthDrawOfTheDefaultSeed) {
    MersenneTwister mt(5489u);
    std::uint32_t last = 0;
    for (int i = 0; i < 10000; ++i) last = mt.rand();
    EXPECT_EQ(last, 4123659995u);
}

TEST(MersenneTwisterTest, MatchesTheStandardGeneratorFromTheFirstDraw) {
    // Past several regenerations of the state (every 624 draws).
    for (std::uint32_t seed : {0u, 1u, 5489u, 19650218u, 0x7fffffffu, 0x80000000u, kMax}) {
        SCOPED_TRACE(seed);
        MersenneTwister mt(seed);
        std::mt19937 reference(seed);
        // These 1877 draws pass 624, 1248 and 1872, and go five beyond the last.
        for (int i = 0; i < 3 * 624 + 5; ++i) ASSERT_EQ(mt.rand(), reference()) << "draw " << i;
    }
}

TEST(MersenneTwisterTest, InitRestartsTheSequence) {
    MersenneTwister mt(42u);
    // 700 draws stop inside the second block of 624, so init must reset the position as well as
    // the state.
    for (int i = 0; i < 700; ++i) mt.rand();
    mt.init(7u);
    std::mt19937 reference(7u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(mt.rand(), reference());
}

TEST(MersenneTwisterTest, RangesIncludeBothEndsInEitherOrder) {
    // rand(a, b) against the reference draw r of the same seed.
    struct Case {
        std::uint32_t a, b;
        std::uint64_t low, width;  // the result is low + r mod width (width 2^32: r itself)
    };
    const Case cases[] = {
        {2, 10, 2, 9},
        {10, 2, 2, 9},
        {0, 100, 0, 101},
        {5, 6, 5, 2},
        {0, kMax, 0, 1ull << 32},  // the full range: a raw draw
        {kMax, 0, 0, 1ull << 32},
        {1, kMax, 1, kMax},
        {kMax - 1, kMax, kMax - 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ".." << c.b);
        MersenneTwister mt(1234u);
        std::mt19937 reference(1234u);
        for (int i = 0; i < 200; ++i) {
            // Worked out in 64 bits, where a width of 2^32 exists; in 32 bits it would wrap to 0
            // and the remainder would divide by zero.
            const std::uint64_t expected = c.low + reference() % c.width;
            ASSERT_EQ(mt.rand(c.a, c.b), static_cast<std::uint32_t>(expected));
        }
    }
}

TEST(MersenneTwisterTest, AnEmptyRangeGivesItsEndWithoutADraw) {
    MersenneTwister mt(99u);
    std::mt19937 reference(99u);
    EXPECT_EQ(mt.rand(7u, 7u), 7u);
    EXPECT_EQ(mt.rand(kMax, kMax), kMax);
    EXPECT_EQ(mt.rand(), reference());
}

TEST(MersenneTwisterTest, ModuloOfAMaximum) {
    MersenneTwister mt(5u);
    std::mt19937 reference(5u);
    EXPECT_EQ(mt.rand(10u), reference() % 10u);
    // A modulus of 1 can only give 0 but still uses up a draw, so the reference drops one below to
    // keep in step.
    EXPECT_EQ(mt.rand(1u), 0u);
    reference();
    // A modulus of 0 is read as 2^32: the raw draw, never a division by zero.
    EXPECT_EQ(mt.rand(0u), reference());
}

TEST(MersenneTwisterTest, TheClockSeedFollowsTheClock) {
    // Ticks of 100 ns: two readings a little apart differ.
    const std::uint32_t first = MersenneTwister::ClockSeed();
    std::uint32_t second = first;
    // The cap makes a clock that stands still fail the check below instead of hanging the test.
    for (int i = 0; i < 1000000 && second == first; ++i) second = MersenneTwister::ClockSeed();
    EXPECT_NE(first, second);
}

// The combat toolbox's draws, all through its own generator.
TEST(BattleRandomTest, GetRandomCoversBothEndsOfEveryRange) {
    struct Case {
        int min, max;
        std::int64_t low, width;
    };
    // The widths of the last two rows do not fit an int. From -1 to the largest int there are 2^31
    // + 1 values, written as 1ll << 31 | 1, where the shift binds first.
    const Case cases[] = {
        {0, 10, 0, 11},
        {10, 0, 0, 11},
        {-5, 5, -5, 11},
        {5, -5, -5, 11},
        {-10, -3, -10, 8},
        {-3, -10, -10, 8},
        {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
         1ll << 32},
        {-1, std::numeric_limits<int>::max(), -1, 1ll << 31 | 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        BattleFuncion::SetRandomSeed(77);
        std::mt19937 reference(77u);
        for (int i = 0; i < 300; ++i) {
            const std::int64_t expected = c.low + static_cast<std::int64_t>(reference() % c.width);
            const int got = BattleFuncion::GetRandom(c.min, c.max);
            if (c.width == (1ll << 32))
                ASSERT_EQ(static_cast<std::uint32_t>(got), static_cast<std::uint32_t>(expected));
            else
                ASSERT_EQ(got, expected);
        }
    }
}

TEST(BattleRandomTest, EqualEndsAndPercents) {
    BattleFuncion::SetRandomSeed(3);
    std::mt19937 reference(3u);
    EXPECT_EQ(BattleFuncion::GetRandom(3, 3), 3);
    EXPECT_EQ(BattleFuncion::GetRandom(-8, -8), -8);
    // Percentages include both 0 and 100, hence 101 values. The equal ends above must take no
    // draw, or the first comparison here would already be off by one.
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(BattleFuncion::GetRandomPCT(), static_cast<int>(reference() % 101));
}

TEST(BattleRandomTest, ReseedingReplacesTheGenerator) {
    BattleFuncion::SetRandomSeed(11);
    const std::uint32_t first = BattleFuncion::seedRandom().rand();
    BattleFuncion::seedRandom().rand();
    BattleFuncion::SetRandomSeed(11);
    EXPECT_EQ(BattleFuncion::seedRandom().rand(), first);
    // A negative seed is its 32-bit pattern.
    BattleFuncion::SetRandomSeed(-1);
    EXPECT_EQ(BattleFuncion::seedRandom().rand(), std::mt19937(0xffffffffu)());
}

}  // namespace
