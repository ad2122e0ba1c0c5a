#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class AsyncOperation;
class Routine;

// What a routine can wait for:
//   co_await NextFrame{};                   resumes in the next frame's routine step
//   co_await WaitForSeconds{s};             once s seconds of scaled time have passed (never the same frame)
//   co_await WaitForSecondsRealtime{s};     once s seconds of unscaled time have passed
//   co_await WaitUntil{[] { return ...; }}; checked once per frame
//   co_await otherRoutine();                starts it on the same component and waits for its end
//   co_await handle;                        waits for a routine started earlier (at once if it has ended)
//   co_await asyncOperation;                waits until the operation isDone()
struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};

namespace detail {
// A callable WaitUntil copies, or a temporary with nothing to destroy (see WaitUntil).
template <class F>
concept SafeInCoAwait =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;
template <class F>
concept KeepablePredicate = SafeInCoAwait<F> && std::is_constructible_v<std::function<bool()>, F>;
template <class F>
concept TemporaryWithCaptures = !SafeInCoAwait<F>;
}  // namespace detail

// Not an aggregate on purpose: GCC 12 gives a braced aggregate (and a lambda) that is a temporary in a
// co_await operand a second, bitwise copy in the frame and destroys both. A constructor call keeps the
// WaitUntil itself whole, and the scheduler owns the predicate from the suspension on; a temporary lambda
// whose captures need destroying (shared_ptr, string, handle) is refused for the same reason: name it first
// (`auto ready = [p] { ... }; co_await WaitUntil{ready};`), as for the arguments of an awaited routine.
struct WaitUntil {
    template <detail::KeepablePredicate F>
    WaitUntil(F&& f) : condition(std::forward<F>(f)) {}  // NOLINT(google-explicit-constructor)
    template <detail::TemporaryWithCaptures F>
    WaitUntil(F&& f) = delete;
    std::function<bool()> condition;
};

namespace detail {
struct RoutineState;

struct RoutineWait {
    enum class Kind { None, Frame, Scaled, Realtime, Until, Routine, Async };
    Kind kind = Kind::None;
    double until = 0;
    int issuedFrame = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> other;
    const AsyncOperation* operation = nullptr;
};

struct RoutineAwaiter {
    RoutineWait wait;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
        Suspend(h.promise().state, std::move(wait));
    }
    void await_resume() const noexcept {}
    static void Suspend(RoutineState* state, RoutineWait wait);
};
}  // namespace detail

// Handle to a started routine; can be awaited and stopped. Reads as not running once it has ended or
// was stopped (also when its component went away).
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    bool isRunning() const;
    explicit operator bool() const { return isRunning(); }
    bool operator==(const RoutineHandle& o) const { return state_ == o.state_; }
    const std::shared_ptr<detail::RoutineState>& state() const { return state_; }

private:
    std::shared_ptr<detail::RoutineState> state_;
};

// The return type of a routine: `engine::Routine Blink() { ...; co_await engine::NextFrame{}; ... }`.
// A Routine does nothing until given to Component::StartCoroutine (or awaited inside another routine).
class Routine {
public:
    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        detail::RoutineAwaiter await_transform(NextFrame);
        detail::RoutineAwaiter await_transform(WaitForSeconds w);
        detail::RoutineAwaiter await_transform(WaitForSecondsRealtime w);
        detail::RoutineAwaiter await_transform(WaitUntil w);
        detail::RoutineAwaiter await_transform(const RoutineHandle& h);
        detail::RoutineAwaiter await_transform(Routine&& r);
        detail::RoutineAwaiter await_transform(const AsyncOperation* op);
        detail::RoutineAwaiter await_transform(const AsyncOperation& op) { return await_transform(&op); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over (to the scheduler).
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace engine
