/*
 * Adds up frame time and runs a callback when the period is exceeded, on objects that a pool
 * reuses. TimerManager fills in and ticks the timers it schedules, and lease_ separates one use of
 * an object from the next.
 */
#include "core/Timer.h"

#include <exception>

#include "core/TimerManager.h"
#include "engine/core/Log.h"

int Timer::Seq = 0;

// Leaves the name empty and uses no sequence number; TimerManager::CreateTimer names the timer
// when it is rented.
Timer::Timer() = default;

Timer::Timer(float second) : Timer(second, nullptr, 0) {}

Timer::Timer(float second, TimerTickCallback callback) : Timer(second, std::move(callback), 0) {}

Timer::Timer(float second, TimerTickCallback callback, int groupId)
    : onTimerTick(std::move(callback)), f_TriggerTime(second), _groupId(groupId) {
    TakeNextName();
}

void Timer::TakeNextName() {
    name = "Timer-" + std::to_string(++Seq);
}

void Timer::OnUpdate(float deltaTime) {
    if (!b_Tricking) return;
    f_CurTime += deltaTime;
    // Reaching the period is not enough: with period 1 and ticks of 0.5, the third tick fires. The
    // excess is dropped, so a long frame fires once.
    if (!(f_CurTime > f_TriggerTime)) return;
    f_CurTime = 0;
    if (!onTimerTick) return;
    // The callback may dispose this timer (which clears onTimerTick): call a copy.
    TimerTickCallback callback = onTimerTick;
    // Read before the call, since a Reset inside the callback raises lease_.
    const unsigned lease = lease_;
    try {
        callback(this);
    } catch (const std::exception& e) {
        engine::Log::Exception(e.what(), "");
        StopAfterThrow(lease);
    } catch (...) {
        engine::Log::Exception("unknown exception", "");
        StopAfterThrow(lease);
    }
}

void Timer::StopAfterThrow(unsigned lease) {
    // A callback that disposed its timer may have rescheduled onto this same pooled object:
    // only the scheduling that threw is stopped.
    if (lease != lease_) return;
    Stop();
    engine::Log::Error("Timer stopped");
}

// Clears the elapsed time, unlike SetRunning(false), which keeps it for a later resume.
void Timer::Stop() {
    b_Tricking = false;
    f_CurTime = 0;
}

void Timer::Restart() {
    b_Tricking = true;
    f_CurTime = 0;
}

void Timer::ResetTriggerTime(float second) {
    f_TriggerTime = second;
    b_Tricking = true;
    f_CurTime = 0;
}

// The period and the name stay as they were; CreateTimer overwrites both at the next rental.
void Timer::Reset() {
    ++lease_;
    onTimerTick = nullptr;
    b_Tricking = false;
    f_CurTime = 0;
    _groupId = 0;
}

void Timer::Dispose() {
    onTimerTick = nullptr;
    _groupId = 0;
}

void Timer::Destory() {
    b_Tricking = false;
    f_CurTime = 0;
    TimerManager::Instance().Dispose(onTimerTick);
}
