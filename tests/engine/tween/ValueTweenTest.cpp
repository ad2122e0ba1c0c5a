/*
 * Covers tweening from the bottom up: easing functions, curves built from keys, a single tween
 * stepped by hand, and the manager that steps many. Time is always passed in as explicit steps, so
 * each expected value can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InBack,
                   Ease::OutBack, Ease::OutBounce}) {
        // Only the ends are compared, with a small tolerance for rounding.
        EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-5f) << static_cast<int>(e);
        EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-5f) << static_cast<int>(e);
    }
}

TEST(EaseTest, MidpointsAndClamping) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuad at 0.25 is 2 × 0.25² = 0.125, and OutQuad at 0.5 is 1 - 0.5² = 0.75. The last two
    // rows show that t is clamped to 0..1.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::Linear, -1.0f, 0.0f},
        {Ease::Linear, 2.0f, 1.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Evaluate(c.ease, c.t), c.expected);
    EXPECT_EQ(EaseFromName("EaseIn"), Ease::InQuad);
    // An unknown name falls back to Linear instead of failing.
    EXPECT_EQ(EaseFromName("nonsense"), Ease::Linear);
}

TEST(AnimationCurveTest, LinearAndEaseInOutAndClampOutsideKeys) {
    // A default-built curve is the straight line from 0 to 1.
    AnimationCurve linear;
    EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-3.0f), 0.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(3.0f), 1.0f);
    AnimationCurve smooth = AnimationCurve::EaseInOut();
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    EXPECT_LT(smooth.Evaluate(0.25f), 0.25f);
    // Keys given out of order are sorted.
    AnimationCurve bump({{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 2.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(bump.Evaluate(1.0f), 0.0f);
    // A sampled easing follows the easing between its keys.
    AnimationCurve out = AnimationCurve::FromEase(Ease::OutQuad);
    for (float t : {0.1f, 0.33f, 0.5f, 0.9f})
        EXPECT_NEAR(out.Evaluate(t), Evaluate(Ease::OutQuad, t), 2e-3f) << t;
}

TEST(ValueTweenTest, ValuesAtExactTimesWithDelayAndCompletionOnce) {
    std::vector<float> seen;
    int completed = 0;
    // Runs downwards from 1 to 0, so the first value after the delay is 1 and the halfway value
    // 0.5.
    ValueTween tween(1.0f, 0.0f, 1.0f, [&](float v) { seen.push_back(v); });
    tween.SetDelay(0.5f).OnComplete([&] { ++completed; });

    EXPECT_FALSE(tween.Step(0.25f));  // still delayed: the setter does not run
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(tween.Step(0.25f));  // delay just over: t = 0
    // Must be fatal, as back() on an empty vector is undefined.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    EXPECT_FALSE(tween.Step(0.5f));
    EXPECT_FLOAT_EQ(seen.back(), 0.5f);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(tween.Step(0.5f));  // exactly at delay + duration
    EXPECT_FLOAT_EQ(seen.back(), 0.0f);
    EXPECT_EQ(completed, 1);
    // Stepping a finished tween still returns true but runs neither the setter nor the callback,
    // which is why three values remain.
    EXPECT_TRUE(tween.Step(1.0f));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(ValueTweenTest, OvershootingStepLandsOnTargetAndZeroDurationFinishesAtOnce) {
    float value = -1.0f;
    ValueTween tween(0.0f, 10.0f, 1.0f, [&](float v) { value = v; });
    tween.SetEase(Ease::InQuad);
    tween.Step(0.5f);
    // InQuad at half time gives 0.25, and 0.25 × 10 = 2.5.
    EXPECT_FLOAT_EQ(value, 2.5f);
    // Total time is now 5.5 s for a 1 s tween; the value stops at the target.
    tween.Step(5.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);

    bool done = false;
    ValueTween instant(3.0f, 7.0f, 0.0f, [&](float v) { value = v; });
    instant.OnComplete([&] { done = true; });
    // With no duration, even a step of zero lands on the end value and completes.
    EXPECT_TRUE(instant.Step(0.0f));
    EXPECT_FLOAT_EQ(value, 7.0f);
    EXPECT_TRUE(done);
}

TEST(ValueTweenTest, DeadLinkOrKillStopsWithoutSetterOrCompletion) {
    bool alive = true;
    int sets = 0;
    bool completed = false;
    ValueTween tween(0.0f, 1.0f, 1.0f, [&](float) { ++sets; });
    tween.SetLink([&] { return alive; }).OnComplete([&] { completed = true; });
    tween.Step(0.5f);
    alive = false;
    // True tells the caller to drop the tween. IsFinished() stays false because the tween was cut
    // short, not completed.
    EXPECT_TRUE(tween.Step(1.0f));
    EXPECT_EQ(sets, 1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsFinished());

    ValueTween killed(0.0f, 1.0f, 1.0f, [&](float) { ++sets; });
    killed.OnComplete([&] { completed = true; });
    killed.Kill();
    EXPECT_TRUE(killed.Step(2.0f));
    EXPECT_FALSE(completed);
}

TEST(TweenManagerTest, DropsFinishedTweensAndStartsChainedOnesNextFrame) {
    TweenManager& manager = TweenManager::Instance();
    // The manager is shared by the whole process, so tweens left by other tests would spoil the
    // count.
    manager.KillAll();
    float a = 0.0f;
    float b = 0.0f;
    // The callback adds a tween while Update is still running, so the manager must cope with its
    // list growing midway.
    manager.To(0.0f, 1.0f, 0.5f, [&](float v) { a = v; })->OnComplete([&] {
        manager.To(0.0f, 4.0f, 1.0f, [&](float v) { b = v; });
    });
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);  // the chained tween has not stepped yet
    // The finished tween is gone and the chained one counts already.
    EXPECT_EQ(manager.ActiveCount(), 1u);
    manager.Update(0.25f);
    // A quarter of the way from 0 to 4.
    EXPECT_FLOAT_EQ(b, 1.0f);
    // The chained tween is unfinished and its setter refers to the local b, so it must not outlive
    // this test.
    manager.KillAll();
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine
