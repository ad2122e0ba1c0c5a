/*
 * Runs coroutines a step at a time. Each co_await passes through an await_transform overload that
 * describes the wait as a RoutineWait; Suspend stores it in the RoutineState, and TickRoutines
 * resumes the routine once the wait is met. A finishing routine resumes those waiting on it
 * directly. The flags running, stopRequested and done keep this re-entrant: a routine stopped
 * while it executes is only marked, and its frame is destroyed after control has left it.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/EngineImpl.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {

RoutineState::~RoutineState() {
    ReleaseFrame(*this);
}

// The coroutine must be suspended, since destroying an executing frame is undefined behaviour. A
// second call finds a null handle and does nothing.
void ReleaseFrame(RoutineState& st) {
    {
        // The stored wait first (it belongs to the co_await expression), then the frame's locals.
        RoutineWait over = std::move(st.wait);
        // A moved-from wait may keep its plain fields, so it is reset; the old contents are
        // destroyed at the closing brace, when st.wait is already empty.
        st.wait = RoutineWait{};
    }
    // Cleared before the frame's destructors run, so that nothing they do destroys it twice.
    Routine::Handle frame = std::exchange(st.handle, nullptr);
    if (frame) frame.destroy();
}

void RoutineAwaiter::Suspend(RoutineState* state, RoutineWait wait) {
    if (state == nullptr) return;
    wait.issuedFrame = Time::frameCount();
    // Registering here lets FinishRoutine resume this routine as soon as the other one ends. The
    // entry is weak, so it does not keep the waiter alive.
    if (wait.kind == RoutineWait::Kind::Routine && wait.other) wait.other->waiters.push_back(state->self);
    state->wait = std::move(wait);
}

}  // namespace detail

using detail::RoutineAwaiter;
using detail::RoutineState;
using detail::RoutineWait;

namespace {
RoutineWait WaitOf(RoutineWait::Kind kind) {
    RoutineWait w;
    w.kind = kind;
    return w;
}
}  // namespace

// Frees the frame held so far, then empties the source so that only one Routine destroys the new
// one. The self check keeps a self-move from destroying its own frame.
Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool RoutineHandle::isRunning() const {
    return state_ && !state_->done;
}

RoutineAwaiter Routine::promise_type::await_transform(NextFrame) {
    return RoutineAwaiter{WaitOf(RoutineWait::Kind::Frame), false};
}

// The deadline is fixed when the co_await is evaluated: at time 10 a wait of 2.5 gives 12.5, and
// the routine goes on at the first tick at or past that.
RoutineAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    RoutineWait wait = WaitOf(RoutineWait::Kind::Scaled);
    wait.until = Time::timeExact() + static_cast<double>(w.seconds);
    return RoutineAwaiter{std::move(wait), false};
}

RoutineAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    RoutineWait wait = WaitOf(RoutineWait::Kind::Realtime);
    wait.until = Time::realtimeExact() + static_cast<double>(w.seconds);
    return RoutineAwaiter{std::move(wait), false};
}

RoutineAwaiter Routine::promise_type::await_transform(WaitUntil w) {
    RoutineWait wait = WaitOf(RoutineWait::Kind::Until);
    wait.condition = std::move(w.condition);
    return RoutineAwaiter{std::move(wait), false};
}

RoutineAwaiter Routine::promise_type::await_transform(const RoutineHandle& h) {
    RoutineWait wait = WaitOf(RoutineWait::Kind::Routine);
    wait.other = h.state();
    // Waiting on an empty handle or a finished routine is ready at once, as FinishRoutine will not
    // run again to wake anyone.
    const bool ready = !h.state() || h.state()->done;
    return RoutineAwaiter{std::move(wait), ready};
}

// Starts the nested routine under the same owner, which runs its first step right here, and then
// waits on its handle. If it cannot start, the handle is empty and the parent simply goes on. The
// child is a separate entry in routines: StopRoutine on the parent leaves it running, while
// StopRoutines on the owner stops both.
RoutineAwaiter Routine::promise_type::await_transform(Routine&& r) {
    Component* owner = state != nullptr ? state->owner : nullptr;
    RoutineHandle child;
    if (owner != nullptr) child = Engine::Instance().impl().StartRoutine(owner, std::move(r));
    return await_transform(child);
}

RoutineAwaiter Routine::promise_type::await_transform(const AsyncOperation* op) {
    RoutineWait wait = WaitOf(RoutineWait::Kind::Async);
    wait.operation = op;
    return RoutineAwaiter{std::move(wait), op == nullptr || op->isDone()};
}

// ---- the scheduler ----

RoutineHandle Engine::Impl::StartRoutine(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    // On refusal the routine parameter still owns its frame and frees it on return; the caller
    // gets an empty handle, which reads as not running.
    if (owner == nullptr || !owner->alive() || owner->gameObject() == nullptr ||
        owner->gameObject()->isTemplate() || !owner->gameObject()->activeInHierarchy()) {
        Log::Error("StartCoroutine: the routine cannot start because " +
                   (owner != nullptr ? owner->name() : std::string("its component")) +
                   " is inactive or gone");
        return {};
    }
    auto st = std::make_shared<RoutineState>();
    st->handle = routine.Release();
    st->handle.promise().state = st.get();
    st->owner = owner;
    st->ownerLife = owner->life();
    st->self = st;
    // Listed before the first step runs, so that a StopRoutines called from inside that step finds
    // it. The step itself runs before StartRoutine returns.
    routines.push_back(st);
    ResumeRoutine(st);
    return RoutineHandle(st);
}

void Engine::Impl::ResumeRoutine(const std::shared_ptr<RoutineState>& st) {
    if (st->done || !st->handle) return;
    // Set before the wait is dropped: a stop coming from its destructors then only sets
    // stopRequested, and the check before resume() skips the step.
    st->running = true;
    {
        // What the wait held goes before the routine goes on, as the awaited expression would; its
        // destructors may stop the routine.
        RoutineWait over = std::move(st->wait);
        st->wait = RoutineWait{};
    }
    if (!st->stopRequested) st->handle.resume();
    st->running = false;
    if (st->done) {
        // Stopped from inside itself: the frame can go now that it is suspended.
        ReleaseFrame(*st);
        return;
    }
    auto& promise = st->handle.promise();
    // An exception ends only this routine. It is logged under the owner's name, and FinishRoutine
    // then resumes the waiters as after a normal end.
    if (promise.error) {
        std::exception_ptr error = promise.error;
        promise.error = nullptr;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Exception("[Routine] " + st->owner->name() + ": " + e.what());
        } catch (...) {
            Log::Exception("[Routine] " + st->owner->name() + ": unknown exception");
        }
        FinishRoutine(st);
        return;
    }
    if (st->handle.done() || st->stopRequested) FinishRoutine(st);
}

void Engine::Impl::FinishRoutine(const std::shared_ptr<RoutineState>& st) {
    if (st->done) return;
    // `st` may name an element of a list that the destructors below change.
    const std::shared_ptr<RoutineState> keep = st;
    // Set before anything is destroyed, so a nested call from a destructor returns at the check
    // above. While the routine is executing, its frame is left for ResumeRoutine to release.
    keep->done = true;
    if (!keep->running) ReleaseFrame(*keep);
    auto waiters = std::move(keep->waiters);
    keep->waiters.clear();
    for (auto& w : waiters) {
        auto waiter = w.lock();
        if (!waiter || waiter->done || waiter->stopRequested || waiter->running) continue;
        // Wakes only a routine that is still waiting on this one; an entry whose wait has changed
        // must not be resumed early.
        if (waiter->wait.kind != RoutineWait::Kind::Routine || waiter->wait.other != keep) continue;
        // A waiter whose owner is gone is not resumed; TickRoutines stops it.
        auto life = waiter->ownerLife.lock();
        if (!life || !life->alive) continue;
        ResumeRoutine(waiter);
    }
}

// For a routine that is executing, or whose WaitUntil predicate is, this only leaves a request;
// ResumeRoutine or TickRoutines finishes it once control is back.
void Engine::Impl::StopRoutine(const std::shared_ptr<RoutineState>& st) {
    if (!st || st->done) return;
    st->stopRequested = true;
    if (!st->running) FinishRoutine(st);
}

// Marks all of the owner's routines before finishing any. FinishRoutine resumes waiters, but skips
// those with stopRequested set, so a parent does not run on when its child is stopped first. The
// separate list also stays intact if destructors start new routines.
void Engine::Impl::StopRoutines(Component* owner) {
    std::vector<std::shared_ptr<RoutineState>> mine;
    for (auto& r : routines)
        if (r->owner == owner && !r->done) {
            r->stopRequested = true;
            mine.push_back(r);
        }
    for (auto& r : mine)
        if (!r->running) FinishRoutine(r);
}

void Engine::Impl::TickRoutines() {
    const int frame = Time::frameCount();
    // Routines started during this tick land beyond count and are first checked on the next one:
    // with 3 at the start, a fourth is left alone, having already run its first step.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count && i < routines.size(); ++i) {
        // A copy, not a reference: resuming can push to routines and reallocate it, and the state
        // must outlive its own step.
        std::shared_ptr<RoutineState> st = routines[i];
        if (st->done || st->running) continue;
        // Checked before owner is used, because that is a plain pointer and only the life flag
        // tells whether it is still valid.
        auto life = st->ownerLife.lock();
        if (!life || !life->alive) {
            StopRoutine(st);
            continue;
        }
        const RoutineWait& w = st->wait;
        // A wait issued in frame 10 is met in frame 11 at the earliest, so even a zero-second wait
        // gives up the rest of its frame. Waits on routines and async operations do not ask for
        // this.
        const bool later = frame > w.issuedFrame;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::None:
            case RoutineWait::Kind::Frame:
                ready = later;
                break;
            case RoutineWait::Kind::Scaled:
                ready = later && Time::timeExact() >= w.until;
                break;
            case RoutineWait::Kind::Realtime:
                ready = later && Time::realtimeExact() >= w.until;
                break;
            case RoutineWait::Kind::Until:
                if (later) {
                    // The predicate counts as the routine running: stopping it from inside (a destroy,
                    // a deactivation) keeps the predicate and the frame it may read until it returns.
                    st->running = true;
                    Guard("WaitUntil", st->owner, [&] { ready = !w.condition || w.condition(); });
                    st->running = false;
                    if (st->stopRequested) {
                        FinishRoutine(st);
                        continue;
                    }
                }
                break;
            case RoutineWait::Kind::Routine:
                // Usually FinishRoutine has already resumed the waiter; this catches one it passed
                // over, such as a waiter that was running at that moment.
                ready = !w.other || w.other->done;
                break;
            case RoutineWait::Kind::Async:
                ready = w.operation == nullptr || w.operation->isDone();
                break;
        }
        if (ready) ResumeRoutine(st);
    }
    // Finished routines stay listed until the loop is over, so the indexes above hold while
    // routines end in mid-tick.
    routines.erase(std::remove_if(routines.begin(), routines.end(), [](const auto& r) { return r->done; }),
                   routines.end());
}

}  // namespace engine
