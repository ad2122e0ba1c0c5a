/*
 * Checks the ranges, seeding and replaceable source behind Random. The static calls go to the
 * default generator until a ScriptedRandom exists; that one answers from its queue, records the
 * requests and gives way again when it is destroyed.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/DefaultRandom.h"
#include "engine/core/ScriptedRandom.h"

namespace engine {
namespace {

TEST(RandomTest, IntRangeExcludesMaxAndReachesEveryValue) {
    Random::Seed(1234);
    std::set<int> seen;
    // With 2000 draws over five values each is practically sure to come up, and the fixed seed
    // makes every run the same.
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomTest, FloatRangeStaysInsideInclusiveBounds) {
    Random::Seed(99);
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::Range(0.5f, 0.75f);
        ASSERT_GE(v, 0.5f);
        ASSERT_LE(v, 0.75f);
    }
}

TEST(RandomTest, EmptyOrReversedRangeReturnsMinWithoutDrawing) {
    struct Case {
        int min, max;
    };
    ScriptedRandom script;
    // Left in the queue on purpose: an empty range that drew a number would use up the 7 and
    // record a request.
    script.Queue(7);
    for (Case c : {Case{5, 5}, Case{5, 1}, Case{-3, -4}}) EXPECT_EQ(Random::Range(c.min, c.max), c.min);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(Random::Range(2.0f, -1.0f), 2.0f);
    EXPECT_TRUE(script.requests().empty());
    EXPECT_EQ(script.queued(), 1u);
}

TEST(RandomTest, ExtremeIntRangeDoesNotOverflow) {
    DefaultRandom r(7);
    for (int i = 0; i < 1000; ++i) {
        // The span between these limits is 4294967295, too large for an int, so computing it in
        // int would overflow.
        const int v = r.NextInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(v, std::numeric_limits<int>::max());
    }
}

TEST(RandomTest, SameSeedRepeatsTheSequence) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 20; ++i) v.push_back(Random::Range(0, 1000));
        return v;
    };
    Random::Seed(42);
    const auto a = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), a);
    Random::Seed(43);
    EXPECT_NE(draw(), a);
}

TEST(RandomTest, ScriptedAnswersFromQueueAndRecordsRequests) {
    {
        ScriptedRandom script;
        // Whole and fractional answers share one queue and are taken in order by whichever kind of
        // range is asked for. 0.25 is exact in a float, so it can be compared directly.
        script.Queue({3, 0.25});
        EXPECT_EQ(Random::Range(0, 10), 3);
        EXPECT_EQ(Random::Range(0.0f, 1.0f), 0.25f);
        EXPECT_EQ(Random::Range(4, 9), 4);  // queue empty, no fallback: min
        const auto& r = script.requests();
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[0].kind, ScriptedRandom::Kind::Int);
        EXPECT_EQ(r[0].min, 0);
        EXPECT_EQ(r[0].max, 10);
        EXPECT_EQ(r[1].kind, ScriptedRandom::Kind::Float);
        EXPECT_EQ(r[1].max, 1.0);
        EXPECT_EQ(r[2].min, 4);
    }
    // Uninstalled with its destruction: the default generator answers again.
    EXPECT_NE(dynamic_cast<DefaultRandom*>(Random::source()), nullptr);
}

TEST(RandomTest, ScriptedFallsBackToGivenSourceWhenEmpty) {
    DefaultRandom fallback(5);
    // Has the same seed as the fallback, so its first draw predicts the fallback's first. The
    // scripted 1 must therefore not use up a draw of the fallback.
    DefaultRandom reference(5);
    ScriptedRandom script(&fallback);
    script.Queue(1);
    EXPECT_EQ(Random::Range(0, 100), 1);
    EXPECT_EQ(Random::Range(0, 100), reference.NextInt(0, 100));
}

}  // namespace
}  // namespace engine
