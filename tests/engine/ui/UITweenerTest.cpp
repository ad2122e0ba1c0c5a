/*
 * Checks the tween components and the tween manager against the frame clock. A step is 1/32 s, as
 * 8 steps make 0.25 s, and the times and delays are multiples of it, so the tests can name the
 * exact value after a number of steps. They cover delay, loop styles, reverse play, finish
 * handlers and what happens when the animated object is destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "tests/engine/ui/ViewSceneFixture.h"

namespace engine::testing_view {
namespace {

class FinishReceiver : public MonoBehaviour {
public:
    // Static, so the count can still be read after the component is destroyed with its object. It
    // outlives a test too, hence the reset before use.
    static inline int calls = 0;
    void Done() { ++calls; }
};

class UITweenerTest : public ViewScene {};

TEST_F(UITweenerTest, AlphaTweenWithDelayHitsExactValuesAndFinishesOnce) {
    UIWidget* w = Widget("fade", parent, Vector3(0, 0, 0), 10, 10);
    auto* t = w->gameObject()->AddComponent<TweenAlpha>();
    t->from = 1.0f;
    t->to = 0.0f;
    t->delay = 0.25f;
    t->duration = 0.5f;
    int finished = 0;
    t->SetOnFinished([&] { ++finished; });
    t->ResetToBeginning();
    t->PlayForward();
    EXPECT_FLOAT_EQ(w->alpha(), 1.0f);
    Step(8);  // 0.25 s: the delay is over, nothing moved yet
    EXPECT_FLOAT_EQ(w->alpha(), 1.0f);
    Step(8);  // 0.5 s
    EXPECT_FLOAT_EQ(w->alpha(), 0.5f);
    EXPECT_EQ(finished, 0);
    Step(8);  // 0.75 s: the end
    EXPECT_FLOAT_EQ(w->alpha(), 0.0f);
    EXPECT_EQ(finished, 1);
    // The tween switches itself off at its end, so the further steps do not call the handler
    // again.
    EXPECT_FALSE(t->enabled());
    Step(8);
    EXPECT_EQ(finished, 1);
    // Reset and play again: the delay counts again and the handler runs again.
    t->ResetToBeginning();
    t->PlayForward();
    EXPECT_FLOAT_EQ(w->alpha(), 1.0f);
    Step(24);
    EXPECT_EQ(finished, 2);
}

TEST_F(UITweenerTest, PingPongAndLoopAndReverse) {
    GameObject* go = GameObject::Create("mover", parent->transform());
    auto* t = go->AddComponent<TweenPosition>();
    t->from = Vector3(0, 0, 0);
    t->to = Vector3(100, 0, 0);
    t->duration = 0.5f;
    t->style = UITweener::Style::PingPong;
    // No Play call is needed here: a newly added tween runs by itself.
    Step(24);  // 0.75 s: there and half way back
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 50.0f);
    EXPECT_EQ(t->direction(), -1);
    t->style = UITweener::Style::Loop;
    t->ResetToBeginning();
    t->PlayForward();
    Step(20);  // 0.625 s: one pass and a quarter
    // 0.625 s over a duration of 0.5 is 1.25 passes; the quarter of the second pass gives 25 of
    // 100.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 25.0f);
    EXPECT_TRUE(t->enabled());

    auto* s = go->AddComponent<TweenScale>();
    s->from = Vector3(1, 1, 1);
    s->to = Vector3(2, 2, 1);
    s->duration = 0.25f;
    // The direction has to be set before the reset, because it decides which end counts as the
    // beginning.
    s->PlayReverse();
    s->ResetToBeginning();  // reversed: starts at the end
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2.0f);
    Step(8);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(s->enabled());
}

TEST_F(UITweenerTest, FinishMethodByNameAndBeginHelper) {
    // callWhenFinished holds a mere string; this registration ties "Done" to the member function.
    ComponentRegistry::Instance()
        .Register<FinishReceiver>("FinishReceiver")
        .Method("Done", &FinishReceiver::Done);
    FinishReceiver::calls = 0;
    GameObject* go = GameObject::Create("text", parent->transform());
    go->AddComponent<FinishReceiver>();
    TweenPosition* t = TweenPosition::Begin(go, 0.5f, Vector3(0, 300, 0));
    t->eventReceiver = go;
    t->callWhenFinished = "Done";
    Step(8);
    // Begin starts from the object's present place, so half of 0.5 s covers half of the way to
    // 300.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 150.0f);
    Step(8);
    EXPECT_EQ(FinishReceiver::calls, 1);
    // A tween whose object was destroyed just stops.
    TweenAlpha::Begin(go, 1.0f, 0.0f);
    Destroy(go);
    // 40 steps are 1.25 s, longer than the whole alpha tween.
    Step(40);
    EXPECT_EQ(FinishReceiver::calls, 1);
}

TEST_F(UITweenerTest, ValueTweensRunOnTheFrameClockAndStopWithTheirTarget) {
    float value = 1.0f;
    bool done = false;
    // The callbacks refer to local variables, so the tween has to be over before the test returns;
    // the 32 steps below cover its one second.
    TweenManager::Instance().To(1.0f, 0.0f, 1.0f, [&](float v) { value = v; })->OnComplete([&] {
        done = true;
    });
    Step(16);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Step(16);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_TRUE(done);

    GameObject* sprite = GameObject::Create("zombie", parent->transform());
    Ref<GameObject> handle(sprite);
    int calls = 0;
    // The link is asked whether the tween may go on. It holds its own copy of the Ref, which turns
    // false once the object is gone.
    TweenManager::Instance().To(1.0f, 0.0f, 1.0f, [&](float) { ++calls; })->SetLink([handle] {
        return static_cast<bool>(handle);
    });
    Step(4);
    int before = calls;
    Destroy(sprite);
    Step(8);
    EXPECT_EQ(calls, before + 1);  // the frame of the Destroy still steps; then it stops
}

}  // namespace
}  // namespace engine::testing_view
