#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ObjectPool.h"
#include "core/Singleton.h"
#include "core/Timer.h"
#include "core/TimerTickCallback.h"

// Repeating timers on scaled time, keyed by their callback. Timers are rented
// from a pool (at least 20 kept, at most 512 live).
class TimerManager : public Singleton<TimerManager> {
public:
    TimerManager();

    static int Max;

    bool Init();

    // Disposes a timer held under an equal callback, then rents and starts a new
    // one. Throws TimersExhausted (logged) when every pooled timer is in use: nothing
    // is scheduled then, and the equal callback's old timer is already gone.
    Timer* Schedule(float durationSecond, TimerTickCallback callback, bool running);
    Timer* Schedule(float durationSecond, TimerTickCallback callback, int groupId, bool running);

    // A call once after `seconds` of scaled time; its timer is disposed before the call runs.
    // Throws as Schedule does.
    Timer* ScheduleOnce(float seconds, std::function<void()> call);

    bool Dispose(TimerTickCallback callback);
    bool Dispose(Timer* timer);

    // Rents and names a timer without entering or starting it.
    Timer* CreateTimer(float time, TimerTickCallback callback, int groupId);
    Timer* CreateTimer(float time);

    // One tick of every timer with the engine's scaled frame time.
    void OnUpdate();
    // One tick with an explicit scaled frame time.
    void OnUpdate(float deltaTime);

    bool Contains(const TimerTickCallback& callback) const;
    Timer* GetTimerByName(const std::string& name) const;
    void SetTimerRunningByGroup(int groupId, bool isRunning);
    void PauseTimerByGroup(int groupId) { SetTimerRunningByGroup(groupId, false); }
    void ContinueTimerByGroup(int groupId) { SetTimerRunningByGroup(groupId, true); }
    void DisposeByGroup(int groupId);
    void DisposeAllTimer();
    void DebugAllTimer() const;

    // Number of callbacks held in the map.
    int Count() const { return static_cast<int>(index_.size()); }
    ObjectPool<Timer>& Pool() { return mEventPool; }

private:
    // The map keeps entries in scheduling order; a new entry takes the slot of
    // the most recently removed one.
    struct Slot {
        bool used = false;
        TimerTickCallback callback;
        Timer* timer = nullptr;
    };

    int FindSlot(const TimerTickCallback& callback) const;
    void RemoveSlot(int slot);
    void AddEntry(const TimerTickCallback& callback, Timer* timer);
    void RemoveFromTickList(Timer* timer);

    ObjectPool<Timer> mEventPool;
    std::vector<Slot> slots_;
    std::vector<int> freeSlots_;
    std::unordered_map<TimerTickCallback, int, TimerTickCallback::Hasher> index_;
    std::vector<Timer*> tempListTimer;
    bool mapMade_ = false;
    bool inited = false;
    bool running = true;
};
