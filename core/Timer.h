#pragma once

#include <string>

#include "core/IDisposable.h"
#include "core/IPooledObjSupporter.h"
#include "core/TimerTickCallback.h"

// One scheduled callback on scaled time. It fires when its accumulated time
// exceeds its period, then counts again from 0.
class Timer : public IPooledObjSupporter, public IDisposable {
public:
    Timer();
    explicit Timer(float second);
    Timer(float second, TimerTickCallback callback);
    Timer(float second, TimerTickCallback callback, int groupId);

    bool Running() const { return b_Tricking; }
    void SetRunning(bool running) { b_Tricking = running; }
    float CurTime() const { return f_CurTime; }
    float TriggerTime() const { return f_TriggerTime; }
    void SetTriggerTime(float seconds) { f_TriggerTime = seconds; }
    int GroupId() const { return _groupId; }
    void SetGroupId(int groupId) { _groupId = groupId; }
    const std::string& Name() const { return name; }
    void SetName(const std::string& value) { name = value; }

    // Names the timer "Timer-" + the next process-wide sequence number.
    void TakeNextName();

    // One tick with the frame's scaled duration.
    void OnUpdate(float deltaTime);

    void Stop();
    void Restart();
    void ResetTriggerTime(float second);
    void Reset() override;
    void Dispose() override;
    void Destory();

    TimerTickCallback onTimerTick;
    static int Seq;

private:
    void StopAfterThrow(unsigned lease);

    // Counts give-backs to the pool, so a tick can tell whether it still serves the same scheduling.
    unsigned lease_ = 0;
    bool b_Tricking = false;
    float f_CurTime = 0;
    float f_TriggerTime = 0;
    int _groupId = 0;
    std::string name;
};
