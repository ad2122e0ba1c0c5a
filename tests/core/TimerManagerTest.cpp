#include "core/TimerManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/TimersExhausted.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/testing/TestDriver.h"

namespace {

// A callback target that records its firings; optionally disposes its own timer first.
struct Listener {
    int fired = 0;
    bool oneShot = false;
    std::vector<std::string>* order = nullptr;
    std::string tag;
    // When set, the first listener to fire that finds it false takes it and turns one-shot.
    bool* oneShotFree = nullptr;

    void OnTick(Timer* timer) {
        if (oneShotFree != nullptr && !*oneShotFree) {
            *oneShotFree = true;
            oneShot = true;
        }
        if (oneShot) TimerManager::Instance().Dispose(timer->onTimerTick);
        ++fired;
        if (order) order->push_back(tag);
    }
    void Throw(Timer*) {
        ++fired;
        throw std::runtime_error("boom");
    }
    TimerTickCallback Tick() { return TimerTickCallback(this, &Listener::OnTick); }
};

// Each test on a fresh timer service: the order of entries depends on the slots freed before.
class TimerManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tm().Init()); }
    engine::TestDriver driver_;
    void TearDown() override {
        // Leave the shared service empty for the next test.
        for (auto& cb : scheduled) tm().Dispose(cb);
        EXPECT_EQ(tm().Count(), 0);
    }
    static TimerManager& tm() { return TimerManager::Instance(); }
    Timer* Schedule(float period, const TimerTickCallback& cb, int group = 0) {
        scheduled.push_back(cb);
        return tm().Schedule(period, cb, group, true);
    }
    std::vector<TimerTickCallback> scheduled;
};

}  // namespace

TEST_F(TimerManagerTest, FiresOnlyWhenAccumulatedTimeExceedsThePeriod) {
    struct Case {
        float period;
        float dt;
        std::vector<int> firedAfterTick;  // cumulative count after each tick
    };
    const std::vector<Case> cases = {
        // 4 x 0.25 = 1.0 exactly: no fire; the fifth tick goes above.
        {1.0f, 0.25f, {0, 0, 0, 0, 1, 1, 1, 1, 1, 2}},
        // 1/32 steps: 32 steps are exactly 1.0.
        {1.0f / 32 * 2, 1.0f / 32, {0, 0, 1, 1, 1, 2}},
        // Period 0 fires on every tick with a positive frame time.
        {0.0f, 0.1f, {1, 2, 3}},
        // Time above the period is dropped: the next period counts from 0.
        {0.5f, 0.75f, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        Listener l;
        Schedule(c.period, l.Tick());
        for (std::size_t i = 0; i < c.firedAfterTick.size(); ++i) {
            tm().OnUpdate(c.dt);
            EXPECT_EQ(l.fired, c.firedAfterTick[i]) << "period " << c.period << " tick " << i;
        }
        EXPECT_TRUE(tm().Dispose(l.Tick()));
        EXPECT_FALSE(tm().Dispose(l.Tick()));  // second dispose: nothing left
    }
}

TEST_F(TimerManagerTest, OneShotDisposingItselfFiresOnceAndLaterTimersStillTick) {
    // The map's entry order depends on what earlier schedules removed, so the one-shot is whichever
    // timer the walk reaches first; the other one comes after it in the same walk.
    std::vector<std::string> order;
    bool oneShotTaken = false;
    Listener a{0, false, &order, "a", &oneShotTaken};
    Listener b{0, false, &order, "b", &oneShotTaken};
    Schedule(0.0f, a.Tick());
    Schedule(0.0f, b.Tick());
    tm().OnUpdate(0.1f);
    tm().OnUpdate(0.1f);
    ASSERT_EQ(order.size(), 3u);
    Listener& once = a.oneShot ? a : b;
    Listener& repeat = a.oneShot ? b : a;
    EXPECT_FALSE(repeat.oneShot);
    EXPECT_EQ(once.fired, 1);
    EXPECT_EQ(repeat.fired, 2);
    EXPECT_EQ(order, (std::vector<std::string>{once.tag, repeat.tag, repeat.tag}));
    EXPECT_FALSE(tm().Contains(once.Tick()));
}

TEST_F(TimerManagerTest, EqualCallbackReplacesTheEarlierTimerAndStartsFromZero) {
    Listener l;
    Timer* first = Schedule(1.0f, l.Tick());
    tm().OnUpdate(0.75f);
    EXPECT_FLOAT_EQ(first->CurTime(), 0.75f);
    int idleBefore = tm().Pool().IdleObjCount();
    // A new callback object on the same target and method is equal to the first one.
    Timer* second = Schedule(1.0f, TimerTickCallback(&l, &Listener::OnTick));
    EXPECT_EQ(tm().Count(), 1);
    EXPECT_EQ(second->CurTime(), 0.0f);
    EXPECT_EQ(tm().Pool().IdleObjCount(), idleBefore);  // one given back, one rented
    tm().OnUpdate(0.75f);
    EXPECT_EQ(l.fired, 0);
    tm().OnUpdate(0.5f);
    EXPECT_EQ(l.fired, 1);
}

TEST_F(TimerManagerTest, ThrowingCallbackIsLoggedStoppedAndStillDisposable) {
    Listener l;
    TimerTickCallback cb(&l, &Listener::Throw);
    Timer* timer = Schedule(0.0f, cb);
    Listener after;
    Schedule(0.0f, after.Tick());
    engine::LogCapture log;
    tm().OnUpdate(0.1f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "boom"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Timer stopped"));
    EXPECT_FALSE(timer->Running());
    EXPECT_EQ(after.fired, 1);  // the other timers are not affected
    tm().OnUpdate(0.1f);
    tm().OnUpdate(0.1f);
    EXPECT_EQ(l.fired, 1);
    EXPECT_EQ(after.fired, 3);
    EXPECT_TRUE(tm().Dispose(cb));
}

namespace {

// Disposes its own timer, schedules a follow-up (which gets the same pooled timer back) and throws.
struct RescheduleThenThrow {
    Listener followUp;
    Timer* followUpTimer = nullptr;
    void OnTick(Timer* timer) {
        auto& tm = TimerManager::Instance();
        tm.Dispose(timer->onTimerTick);
        followUpTimer = tm.Schedule(0.0f, followUp.Tick(), true);
        throw std::runtime_error("after reschedule");
    }
};

}  // namespace

TEST_F(TimerManagerTest, ThrowAfterReschedulingOntoTheSamePooledTimerLeavesTheNewTimerRunning) {
    // Rent every idle timer, so that the one given back in the callback is the next one rented.
    std::vector<Timer*> held;
    while (tm().Pool().IdleObjCount() > 0) held.push_back(tm().CreateTimer(0.0f));
    RescheduleThenThrow thrower;
    Timer* timer = Schedule(0.0f, TimerTickCallback(&thrower, &RescheduleThenThrow::OnTick));
    scheduled.push_back(thrower.followUp.Tick());
    engine::LogCapture log;
    tm().OnUpdate(0.1f);
    for (Timer* t : held) tm().Pool().GiveBackObject(t);
    ASSERT_EQ(thrower.followUpTimer, timer);  // the same object serves the new schedule
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "after reschedule"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Timer stopped"));
    EXPECT_TRUE(timer->Running());
    tm().OnUpdate(0.1f);
    EXPECT_EQ(thrower.followUp.fired, 1);
}

TEST_F(TimerManagerTest, TimersAreNamedFromTheSequenceAndDisposeAllKeepsOtherGroups) {
    Listener a, b;
    int seq = Timer::Seq;
    Timer* ta = Schedule(1.0f, a.Tick());
    Timer* tb = Schedule(1.0f, b.Tick(), 20);
    EXPECT_EQ(ta->Name(), "Timer-" + std::to_string(seq + 1));
    EXPECT_EQ(tb->Name(), "Timer-" + std::to_string(seq + 2));
    EXPECT_EQ(tm().GetTimerByName(tb->Name()), nullptr);  // no tick list yet
    tm().OnUpdate(0.1f);
    EXPECT_EQ(tm().GetTimerByName(tb->Name()), tb);
    tm().DisposeAllTimer();
    EXPECT_FALSE(tm().Contains(a.Tick()));
    EXPECT_TRUE(tm().Contains(b.Tick()));
}

// With every timer in use a schedule fails loudly: logged, thrown to the caller, nothing entered;
// an equal callback's old timer is gone already. The timers in use go on.
TEST_F(TimerManagerTest, ExhaustedPoolFailsTheScheduleLoudly) {
    std::vector<Listener> listeners(static_cast<std::size_t>(TimerManager::Max) + 1);
    for (int i = 0; i < TimerManager::Max; ++i) {
        ASSERT_NE(Schedule(1.0f, listeners[static_cast<std::size_t>(i)].Tick()), nullptr);
    }
    engine::LogCapture log;
    EXPECT_THROW(Schedule(1.0f, listeners.back().Tick()), TimersExhausted);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "TimerManager.Schedule failed: all 512 timers are in use"));
    EXPECT_FALSE(tm().Contains(listeners.back().Tick()));
    EXPECT_THROW(tm().ScheduleOnce(0.5f, [] {}), TimersExhausted);
    EXPECT_EQ(tm().Count(), TimerManager::Max);

    // Rescheduling an equal callback frees its timer first, so that one still gets a timer.
    EXPECT_NE(Schedule(0.5f, listeners.front().Tick()), nullptr);
    tm().OnUpdate(1.5f);
    EXPECT_EQ(listeners.front().fired, 1);
    EXPECT_EQ(listeners[1].fired, 1);
}

namespace {

// Schedules from inside its own frame hook.
class Scheduler : public engine::MonoBehaviour {
public:
    int frames = 0;
    void Update() override {
        ++frames;
        TimerManager::Instance().ScheduleOnce(1.0f, [] {});
    }
};

}  // namespace

// A schedule that fails inside a frame hook is logged by the frame's guard; the game goes on.
TEST_F(TimerManagerTest, AScheduleFailingInAFrameLeavesTheGameRunning) {
    driver_.Boot();
    std::vector<Listener> listeners(static_cast<std::size_t>(TimerManager::Max));
    for (auto& l : listeners) Schedule(0.25f, l.Tick());
    engine::LogCapture log;
    auto* scheduler = engine::GameObject::Create("scheduler")->AddComponent<Scheduler>();
    driver_.Step(3);
    EXPECT_EQ(scheduler->frames, 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "TimerManager.Schedule failed"));
    for (int i = 0; i < 10; ++i) tm().OnUpdate(0.1f);
    EXPECT_EQ(listeners.back().fired, 3) << "the timers in use still fire";
    engine::Destroy(scheduler->gameObject());
    driver_.Step();
}

namespace {

// Disposes its own timer while hundreds exist and few are in use, so that the
// give-back shrinks the pool; then keeps using the timer it was handed.
struct ShrinkingListener {
    std::string nameAfterDispose;
    int retiredDuringCallback = 0;
    void OnTick(Timer* timer) {
        auto& tm = TimerManager::Instance();
        tm.Dispose(timer->onTimerTick);
        retiredDuringCallback = tm.Pool().RetiredCount();
        nameAfterDispose = timer->Name();  // must still be valid memory
        timer->SetRunning(false);
    }
};

}  // namespace

TEST_F(TimerManagerTest, ShrinkInsideACallbackDefersFreeingTheRunningTimer) {
    // Scheduled first, so it holds the oldest pooled timer: the first one a shrink frees.
    ShrinkingListener shrinking;
    TimerTickCallback cb(&shrinking, &ShrinkingListener::OnTick);
    Timer* timer = Schedule(0.0f, cb);
    std::string name = timer->Name();
    std::vector<Listener> others(300);
    for (auto& l : others) Schedule(100.0f, l.Tick());
    // 19 left in use: one more give-back shrinks the pool.
    for (std::size_t i = 0; i < 282; ++i) tm().Dispose(others[i].Tick());
    ASSERT_GT(tm().Pool().CurObjCount(), 266);
    tm().OnUpdate(0.1f);
    EXPECT_GT(shrinking.retiredDuringCallback, 0);
    EXPECT_EQ(shrinking.nameAfterDispose, name);
    EXPECT_EQ(tm().Pool().CurObjCount(), 20);
    EXPECT_EQ(tm().Pool().KeyOf(timer), -1);   // the running timer was the one destroyed
    EXPECT_EQ(tm().Pool().RetiredCount(), 0);  // and freed once the walk was over
}

TEST_F(TimerManagerTest, ScheduleOnceRunsOnceAndLeavesNoTimer) {
    int calls = 0;
    const int before = tm().Count();
    ASSERT_NE(tm().ScheduleOnce(0.5f, [&calls] { ++calls; }), nullptr);
    ASSERT_NE(tm().ScheduleOnce(0.5f, [&calls] { calls += 10; }),
              nullptr);  // a second one, not a replacement
    EXPECT_EQ(tm().Count(), before + 2);
    tm().OnUpdate(0.25f);
    tm().OnUpdate(0.25f);
    EXPECT_EQ(calls, 0);  // at the period exactly: not yet
    tm().OnUpdate(0.25f);
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(tm().Count(), before);
    for (int i = 0; i < 8; ++i) tm().OnUpdate(0.25f);
    EXPECT_EQ(calls, 11);
}
