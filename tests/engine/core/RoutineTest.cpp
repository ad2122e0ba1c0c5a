/*
 * Drives coroutines and delayed calls through a simulated clock and checks what has run after a
 * given number of frames. The coroutines append marks to a Host or write flags through pointers;
 * the tests start them, advance the clock with driver.Step and compare. A step is 1/32 s of
 * unscaled time, so delays such as 0.25 s and 0.5 s are whole frame counts and can be checked
 * exactly. Ownership is observed from outside: a Guard flag shows that a routine's frame was
 * destroyed, a shared_ptr use count that its copies are gone. Time scale outlives a driver step,
 * so tests that change it set it back to 1.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include "engine/core/AsyncOperation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/testing/TestDriver.h"

namespace engine {
namespace {

// Records what a routine did and when. Mark appends to both vectors together, so marks[i] happened
// in frame frames[i].
class Host : public MonoBehaviour {
public:
    std::vector<std::string> marks;
    // at() throws on a missing index, so a routine that stopped short fails the test here instead
    // of reading past the end.
    int frameAt(std::size_t i) const { return frames.at(i); }
    void Mark(const std::string& m) {
        marks.push_back(m);
        frames.push_back(Time::frameCount());
    }
    std::vector<int> frames;
};

// Sets *flag when its frame is destroyed (locals run their destructors).
struct Guard {
    bool* flag;
    ~Guard() { *flag = true; }
};

class RoutineTest : public ::testing::Test {
protected:
    // Before the driver: routines still running at the end write these when the driver frees them.
    bool cleaned = false, c1 = false, c2 = false;
    // Members are built in declaration order, so the driver exists before host is created, and
    // destroyed in reverse, so it goes before the flags above it.
    TestDriver driver;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

// One wait of each basic kind in a row. A wait is measured from the frame in which it began: the
// 0.5 s wait starts in frame 1 and takes 16 frames, ending in frame 17; the 0.25 s wait takes 8
// more, ending in frame 25.
Routine Waits(Host* h) {
    h->Mark("begin");
    co_await NextFrame{};
    h->Mark("frame");
    co_await WaitForSeconds{0.5f};
    h->Mark("scaled");
    co_await WaitForSecondsRealtime{0.25f};
    h->Mark("real");
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenResumesOnExactFrames) {
    auto handle = host->StartCoroutine(Waits(host));
    // No step has run yet: StartCoroutine itself runs the body up to its first wait.
    EXPECT_EQ(host->marks, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(handle.isRunning());
    driver.Step();  // frame 1
    EXPECT_EQ(host->marks.back(), "frame");
    driver.Step(15);  // 15/32 s after the wait began: not yet
    EXPECT_EQ(host->marks.back(), "frame");
    driver.Step();  // exactly 0.5 s
    EXPECT_EQ(host->marks.back(), "scaled");
    EXPECT_EQ(host->frameAt(2), 17);
    driver.Step(8);  // exactly 0.25 s
    EXPECT_EQ(host->marks.back(), "real");
    EXPECT_EQ(host->frameAt(3), 25);
    EXPECT_FALSE(handle.isRunning());
}

Routine ScaledAndReal(Host* h) {
    co_await WaitForSeconds{1.0f};
    h->Mark("scaled");
}
Routine RealOnly(Host* h) {
    co_await WaitForSecondsRealtime{1.0f};
    h->Mark("real");
}

// The same one-second wait is run by scaled and by real time. At scale 0.5 a frame adds 1/64 s of
// scaled time, so the scaled wait needs 64 frames while the real one still needs 32.
TEST_F(RoutineTest, TimeScaleStretchesScaledWaitsButNotRealtimeWaits) {
    struct Case {
        float scale;
        int scaledFrame;  // frame of the resume with 1/32 s steps
        int realFrame;
    };
    for (const Case c : {Case{1.0f, 32, 32}, Case{0.5f, 64, 32}, Case{2.0f, 16, 32}}) {
        SCOPED_TRACE(c.scale);
        TestDriver fresh;
        Time::SetTimeScale(c.scale);
        Host* h = GameObject::Create("h")->AddComponent<Host>();
        h->StartCoroutine(ScaledAndReal(h));
        h->StartCoroutine(RealOnly(h));
        // Stops as soon as both routines have marked; the limit of 200 frames keeps a wait that
        // never ends from hanging the test.
        fresh.RunUntil([h] { return h->marks.size() == 2; }, 200);
        ASSERT_EQ(h->marks.size(), 2u);
        // The order of the marks depends on the scale: real comes first at 0.5, scaled first at 2.
        // The expected frame is therefore chosen by the mark's name, not by its position.
        for (std::size_t i = 0; i < 2; ++i)
            EXPECT_EQ(h->frameAt(i), h->marks[i] == "scaled" ? c.scaledFrame : c.realFrame);
        Time::SetTimeScale(1.0f);
    }
}

// The 100 frozen frames are over 3 s of real time, yet the wait still needs its full 32 frames
// afterwards, so nothing was counted towards it while the scale was 0.
TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaits) {
    Time::SetTimeScale(0);
    host->StartCoroutine(ScaledAndReal(host));
    driver.Step(100);
    EXPECT_TRUE(host->marks.empty());
    Time::SetTimeScale(1);
    driver.Step(32);
    EXPECT_EQ(host->marks, (std::vector<std::string>{"scaled"}));
}

Routine Child(Host* h) {
    h->Mark("child-begin");
    co_await NextFrame{};
    co_await NextFrame{};
    h->Mark("child-end");
}
Routine Parent(Host* h) {
    h->Mark("parent-begin");
    co_await Child(h);
    h->Mark("parent-after");
}

// Awaiting Child also runs it to its first wait at once, hence both begin marks before any step.
// Child ends in frame 2 after two NextFrame waits, and the parent goes on in that same frame
// rather than one later.
TEST_F(RoutineTest, AwaitingAnotherRoutineResumesInTheFrameItEnds) {
    host->StartCoroutine(Parent(host));
    EXPECT_EQ(host->marks, (std::vector<std::string>{"parent-begin", "child-begin"}));
    driver.Step(2);
    EXPECT_EQ(host->marks,
              (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-after"}));
    EXPECT_EQ(host->frameAt(2), host->frameAt(3));
}

Routine WaitHandle(Host* h, RoutineHandle other) {
    co_await other;
    h->Mark("other-done");
}

// A default RoutineHandle counts as ended, so the await does not suspend. The whole body runs
// inside StartCoroutine, which then returns a handle that is already not running.
TEST_F(RoutineTest, AwaitingAHandleThatAlreadyEndedDoesNotWait) {
    auto done = host->StartCoroutine(WaitHandle(host, RoutineHandle()));
    EXPECT_EQ(host->marks, (std::vector<std::string>{"other-done"}));
    EXPECT_FALSE(done.isRunning());
}

Routine WaitOp(Host* h, AsyncOperation* op) {
    co_await op;
    h->Mark("op-done");
}

// The routine holds a plain pointer to op, so op has to outlive the wait. Five steps without
// Complete() show that passing time alone does not end it.
TEST_F(RoutineTest, AwaitingAnAsyncOperationWaitsUntilItIsDone) {
    AsyncOperation op;
    host->StartCoroutine(WaitOp(host, &op));
    driver.Step(5);
    EXPECT_TRUE(host->marks.empty());
    op.Complete();
    driver.Step();
    EXPECT_EQ(host->marks, (std::vector<std::string>{"op-done"}));
}

// Has no exit of its own, so Guard fires only when the engine destroys the suspended frame. It
// ticks once on start and once per step.
Routine Forever(Host* h, bool* cleaned) {
    Guard g{cleaned};
    for (;;) {
        h->Mark("tick");
        co_await NextFrame{};
    }
}

// Destroy is deferred to the end of the frame, so the flag and the handle are checked after a
// further step and not right after the call.
TEST_F(RoutineTest, RoutinesStopWhenTheirComponentIsDestroyed) {
    auto handle = host->StartCoroutine(Forever(host, &cleaned));
    driver.Step(2);
    Destroy(host);
    driver.Step();  // the Update-time routine step still runs this frame; destroyed at its end
    EXPECT_TRUE(cleaned);
    EXPECT_FALSE(handle.isRunning());
}

// Deactivation, unlike Destroy, ends the routine within the call: the flag is checked before any
// further step. Reactivating must not restart it, so the tick count stays where it was.
TEST_F(RoutineTest, RoutinesStopWhenTheirObjectIsDeactivatedAndDoNotComeBack) {
    auto handle = host->StartCoroutine(Forever(host, &cleaned));
    driver.Step(2);
    const std::size_t ticks = host->marks.size();
    host->gameObject()->SetActive(false);
    EXPECT_TRUE(cleaned);
    EXPECT_FALSE(handle.isRunning());
    host->gameObject()->SetActive(true);
    driver.Step(3);
    EXPECT_EQ(host->marks.size(), ticks);
}

TEST_F(RoutineTest, DisablingTheBehaviourKeepsItsRoutines) {
    host->StartCoroutine(Forever(host, &cleaned));
    host->SetEnabled(false);
    driver.Step(2);
    // One tick from the start plus one for each of the two steps: disabling the behaviour skipped
    // none.
    EXPECT_EQ(host->marks.size(), 3u);
    EXPECT_FALSE(cleaned);
}

// The parameter has no name, but a coroutine still keeps its own copy of it in its frame, so the
// token's use count tells whether that frame is alive.
Routine Holds(std::shared_ptr<int> /*token*/) {
    for (;;) co_await NextFrame{};
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefusedAndLogged) {
    host->gameObject()->SetActive(false);
    LogCapture capture;
    auto token = std::make_shared<int>(0);
    auto handle = host->StartCoroutine(Holds(token));
    EXPECT_FALSE(handle.isRunning());
    EXPECT_EQ(token.use_count(), 1);  // the unstarted frame is freed
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "StartCoroutine"));
}

Routine StopsItself(Host* h) {
    h->Mark("a");
    co_await NextFrame{};
    h->StopAllCoroutines();
    h->Mark("b");  // runs on to the next wait, then the routine is gone
    co_await NextFrame{};
    h->Mark("c");
}

// The frame cannot be destroyed while its own code is running, so the stop takes effect when the
// routine next suspends. Three steps would be enough to reach "c" if it did not.
TEST_F(RoutineTest, StopAllFromInsideARoutineEndsItAtItsNextWait) {
    host->StartCoroutine(StopsItself(host));
    driver.Step(3);
    EXPECT_EQ(host->marks, (std::vector<std::string>{"a", "b"}));
}

// Stopping by handle destroys that frame at once, without a step. The second routine is still
// running when the test ends, and its Guard writes c2 while the driver is torn down.
TEST_F(RoutineTest, StopCoroutineStopsOnlyThatOne) {
    auto h1 = host->StartCoroutine(Forever(host, &c1));
    auto h2 = host->StartCoroutine(Forever(host, &c2));
    host->StopCoroutine(h1);
    EXPECT_TRUE(c1);
    EXPECT_FALSE(c2);
    EXPECT_TRUE(h2.isRunning());
}

Routine Throws(Host* h) {
    co_await NextFrame{};
    h->Mark("before");
    throw std::runtime_error("routine broke");
}

// The throw happens in frame 1, inside driver.Step. It must not escape to the caller: the second
// step still runs, and the message is logged at Exception level, not Error.
TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
    LogCapture capture;
    auto handle = host->StartCoroutine(Throws(host));
    driver.Step(2);
    EXPECT_FALSE(handle.isRunning());
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "routine broke"));
}

// ---- what a wait holds when its routine goes away ----

enum class WaitKind { Until, UntilTemporary, Seconds, Realtime, OtherRoutine, Async };
enum class StopBy { Destroy, DestroyImmediate, Deactivate, StopCoroutine, StopAll };

// A child routine that never finishes, for the case where the stopped routine is waiting for
// another one.
Routine Idles() {
    for (;;) co_await NextFrame{};
}

// Waits for something that never comes while the frame and the wait both hold `token`.
Routine WaitsHolding(WaitKind kind, std::shared_ptr<int> token, bool* cleaned, bool* resumed,
                     AsyncOperation* op) {
    Guard g{cleaned};
    // A named predicate with its own copy of the token. WaitUntil keeps a further copy, so both
    // the frame and the wait must be released before the count can drop back to 1.
    auto ready = [token] { return *token > 100; };
    // The temporary predicate captures raw pointers because WaitUntil refuses a temporary whose
    // captures need destroying. Both flag pointers are non-null here, so they add size to the
    // lambda without changing its result.
    const int* raw = token.get();
    switch (kind) {
        case WaitKind::Until:
            co_await WaitUntil{ready};
            break;
        case WaitKind::UntilTemporary:
            // Trivially destructible, but larger than std::function's small buffer: lives on the heap.
            co_await WaitUntil{[raw, cleaned, resumed] { return *raw > 100 && cleaned && resumed; }};
            break;
        case WaitKind::Seconds:
            // 100 s is 3200 frames; a case steps only five, so the wait cannot end by itself.
            co_await WaitForSeconds{100};
            break;
        case WaitKind::Realtime:
            co_await WaitForSecondsRealtime{100};
            break;
        case WaitKind::OtherRoutine:
            co_await Idles();
            break;
        case WaitKind::Async:
            co_await op;
            break;
    }
    *resumed = true;
}

// Runs every kind of wait against every way of stopping, 30 cases. A count that stays above 1
// would mean something still holds the token, and one that fell too low would mean a copy was
// released twice.
TEST_F(RoutineTest, AWaitingRoutineEndedFromOutsideLetsGoOfItsFrameAndItsWaitOnce) {
    const WaitKind kinds[] = {WaitKind::Until,    WaitKind::UntilTemporary, WaitKind::Seconds,
                              WaitKind::Realtime, WaitKind::OtherRoutine,   WaitKind::Async};
    const StopBy stops[] = {StopBy::Destroy, StopBy::DestroyImmediate, StopBy::Deactivate,
                            StopBy::StopCoroutine, StopBy::StopAll};
    for (const WaitKind kind : kinds) {
        for (const StopBy stop : stops) {
            SCOPED_TRACE(testing::Message()
                         << "wait " << static_cast<int>(kind) << ", stop " << static_cast<int>(stop));
            AsyncOperation op;
            auto token = std::make_shared<int>(0);
            bool cleanedUp = false, resumed = false;
            Host* h = GameObject::Create("waiter")->AddComponent<Host>();
            // Kept, as a component keeps the handle of its routine.
            const RoutineHandle handle =
                h->StartCoroutine(WaitsHolding(kind, token, &cleanedUp, &resumed, &op));
            driver.Step(2);
            ASSERT_TRUE(handle.isRunning());
            // Checks that the routine really holds the token before the stop; otherwise the count
            // of 1 expected afterwards would prove nothing.
            ASSERT_GT(token.use_count(), 1);
            switch (stop) {
                case StopBy::Destroy:
                    Destroy(h);
                    break;
                case StopBy::DestroyImmediate:
                    DestroyImmediate(h);
                    break;
                case StopBy::Deactivate:
                    h->gameObject()->SetActive(false);
                    break;
                case StopBy::StopCoroutine:
                    h->StopCoroutine(handle);
                    break;
                case StopBy::StopAll:
                    h->StopAllCoroutines();
                    break;
            }
            // Needed for StopBy::Destroy, which takes effect at the end of a frame; the other ways
            // go through the same step.
            driver.Step();
            EXPECT_FALSE(handle.isRunning());
            EXPECT_TRUE(cleanedUp);
            EXPECT_EQ(token.use_count(), 1);
            *token = 1000;
            // With the token at 1000 the predicates would hold (1000 > 100), and the operation is
            // now done as well. If a wait had been left behind, the next steps would resume it and
            // set resumed.
            op.Complete();
            driver.Step(2);
            EXPECT_FALSE(resumed);
            EXPECT_EQ(token.use_count(), 1);
        }
    }
}

// Two waits in one routine: first a temporary predicate with trivially destructible captures, then
// a named one that owns a token copy. With the token at 1 the first holds (1 >= 1) but the second
// does not (1 > 1).
Routine UntilThenEnds(Host* h, std::shared_ptr<int> token) {
    const int* raw = token.get();
    co_await WaitUntil{[raw, h, least = std::int64_t{1}] { return *raw >= least && h->alive(); }};
    h->Mark("temporary");
    auto ready = [token] { return *token > 1; };
    co_await WaitUntil{ready};
    h->Mark("named");
}

TEST_F(RoutineTest, WaitUntilResumesInTheFrameItsPredicateHoldsAndLetsGoWhenItEnds) {
    auto token = std::make_shared<int>(0);
    const RoutineHandle handle = host->StartCoroutine(UntilThenEnds(host, token));
    driver.Step(3);
    *token = 1;
    driver.Step();
    *token = 2;
    driver.Step(2);
    EXPECT_EQ(host->marks, (std::vector<std::string>{"temporary", "named"}));
    // Three steps pass with the token at 0, so the value 1 is seen in frame 4 and the value 2 in
    // frame 5.
    EXPECT_EQ(host->frames, (std::vector<int>{4, 5}));
    EXPECT_FALSE(handle.isRunning());
    EXPECT_EQ(token.use_count(), 1);
}

enum class StopInside { DestroyImmediate, Deactivate, StopAll };

// The predicate ends its own routine, then still reads a local of the routine's frame.
Routine StoppedByItsPredicate(Host* h, StopInside how, std::shared_ptr<int> token, bool* resumed) {
    int checks = 0;
    // checks is captured by reference and lives in the routine's frame. The last line of the
    // lambda reads it after the stop, so the frame has to survive until the predicate returns.
    auto ready = [&checks, h, how, token] {
        if (++checks == 2) {
            if (how == StopInside::DestroyImmediate) DestroyImmediate(h);
            if (how == StopInside::Deactivate) h->gameObject()->SetActive(false);
            if (how == StopInside::StopAll) h->StopAllCoroutines();
        }
        // True on the very check that stopped the routine, so only the stop, not an unmet
        // condition, can keep it from resuming.
        return checks >= 2 && *token == 0;
    };
    co_await WaitUntil{ready};
    *resumed = true;
}

TEST_F(RoutineTest, APredicateThatEndsItsOwnRoutineFinishesFirstAndTheRoutineDoesNotResume) {
    for (const StopInside how : {StopInside::DestroyImmediate, StopInside::Deactivate, StopInside::StopAll}) {
        SCOPED_TRACE(static_cast<int>(how));
        auto token = std::make_shared<int>(0);
        bool resumed = false;
        Host* h = GameObject::Create("self-stopping")->AddComponent<Host>();
        const RoutineHandle handle = h->StartCoroutine(StoppedByItsPredicate(h, how, token, &resumed));
        driver.Step(3);
        EXPECT_FALSE(resumed);
        EXPECT_FALSE(handle.isRunning());
        EXPECT_EQ(token.use_count(), 1);
    }
}

// is_constructible_v with a plain type asks about a temporary, with & about a named object. The
// lambda holding the token and std::function are refused as temporaries but accepted when named;
// plain captures just a reference, so it passes either way.
TEST(WaitUntilTest, TakesNamedPredicatesButRefusesTemporariesWhoseCapturesNeedDestroying) {
    auto token = std::make_shared<int>(1);
    auto holds = [token] { return *token > 0; };
    int n = 0;
    auto plain = [&n] { return n == 0; };
    std::function<bool()> stored = holds;
    // A temporary lambda holding a shared_ptr is what GCC 12 destroys twice inside co_await.
    static_assert(!std::is_constructible_v<WaitUntil, decltype(holds)>);
    static_assert(!std::is_constructible_v<WaitUntil, std::function<bool()>>);
    static_assert(std::is_constructible_v<WaitUntil, decltype(holds)&>);
    static_assert(std::is_constructible_v<WaitUntil, decltype(plain)>);
    static_assert(std::is_constructible_v<WaitUntil, std::function<bool()>&>);
    static_assert(!std::is_constructible_v<WaitUntil, int>);
    EXPECT_TRUE(WaitUntil{holds}.condition());
    EXPECT_TRUE(WaitUntil{plain}.condition());
    EXPECT_TRUE(WaitUntil{stored}.condition());
    EXPECT_EQ(token.use_count(), 3);  // holds, stored; the WaitUntil copies are gone
}

// ---- delayed calls ----

class Caller : public MonoBehaviour {
public:
    std::vector<int> shows;
    void Show() { shows.push_back(Time::frameCount()); }
};

// The driver and caller are initialised before the constructor body registers Caller. That order
// works because the name "Show" is not needed until a test calls Invoke.
class InvokeTest : public ::testing::Test {
protected:
    InvokeTest() {
        ComponentRegistry::Instance().Register<Caller>("InvokeTestCaller").Method("Show", &Caller::Show);
    }
    TestDriver driver;
    Caller* caller = GameObject::Create("c")->AddComponent<Caller>();
};

// 0.25 s is 8 frames, so nothing has run after 7. A call that has run no longer counts as pending,
// and a cancelled one leaves the count at 1 even after 10 more frames.
TEST_F(InvokeTest, ByNameAfterScaledSecondsOnceAndCancelable) {
    caller->Invoke("Show", 0.25f);
    EXPECT_TRUE(caller->IsInvoking("Show"));
    driver.Step(7);
    EXPECT_TRUE(caller->shows.empty());
    driver.Step();
    EXPECT_EQ(caller->shows, (std::vector<int>{8}));
    EXPECT_FALSE(caller->IsInvoking());
    caller->Invoke("Show", 0.25f);
    caller->CancelInvoke("Show");
    driver.Step(10);
    EXPECT_EQ(caller->shows.size(), 1u);
}

// Delayed calls differ from coroutines here: deactivating the object does not stop them, and the
// call still comes after 4 frames. Destroying the object drops the second call, whose lambda
// refers to a local of this test.
TEST_F(InvokeTest, RunsWhileTheObjectIsInactiveButNotAfterDestroy) {
    caller->Invoke("Show", 0.125f);
    caller->gameObject()->SetActive(false);
    driver.Step(4);
    EXPECT_EQ(caller->shows.size(), 1u);

    std::vector<int> calls;
    caller->Invoke(
        "lambda", [&] { calls.push_back(1); }, 0.125f);
    Destroy(caller->gameObject());
    driver.Step(10);
    EXPECT_TRUE(calls.empty());
}

// The first call comes after 8 frames and then one every 16: 8, 24, 40. An unknown method name
// gives a logged error and leaves nothing pending.
TEST_F(InvokeTest, RepeatingAndUnknownMethod) {
    caller->InvokeRepeating("Show", 0.25f, 0.5f);
    driver.Step(40);  // 1.25 s: at 0.25, 0.75, 1.25
    EXPECT_EQ(caller->shows, (std::vector<int>{8, 24, 40}));
    caller->CancelInvoke();
    LogCapture capture;
    caller->Invoke("Hide", 0);
    driver.Step();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Hide"));
    EXPECT_FALSE(caller->IsInvoking("Hide"));
}

// About 31 intervals of 0.001 s fit into one frame, but missed repeats are not made up. A delay of
// 0 still waits for the next step, so the first call is in frame 1.
TEST_F(InvokeTest, RepeatFasterThanTheFrameRunsOncePerFrame) {
    caller->InvokeRepeating("Show", 0, 0.001f);
    driver.Step(3);
    EXPECT_EQ(caller->shows, (std::vector<int>{1, 2, 3}));
}

// At half scale 0.25 s takes 16 frames instead of 8.
TEST_F(InvokeTest, TimeScaleStretchesDelayedCalls) {
    Time::SetTimeScale(0.5f);
    caller->Invoke("Show", 0.25f);
    driver.Step(15);
    EXPECT_TRUE(caller->shows.empty());
    driver.Step();
    EXPECT_EQ(caller->shows, (std::vector<int>{16}));
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace engine
