/*
 * Keeps pooled timers in slots that are looked up by callback, and ticks them together. Schedule
 * rents a timer and enters it, OnUpdate lists the used slots in tempListTimer and ticks that list,
 * and Dispose undoes the entry and gives the timer back. Init has to come first, as it fills the
 * pool and OnUpdate does nothing before it. tempListTimer outlives the tick, and the name and
 * group methods search it, so they see the timers of the latest tick that are still scheduled.
 */
#include "core/TimerManager.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "core/TimersExhausted.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

int TimerManager::Max = 512;

TimerManager::TimerManager() = default;

bool TimerManager::Init() {
    if (inited) return true;
    mapMade_ = true;
    // Runs once, since a later Init returns early; Max is handed to the pool here.
    mEventPool.Initialize([] { return std::make_unique<Timer>(); }, "Timer", 20, Max);
    inited = true;
    return true;
}

Timer* TimerManager::Schedule(float durationSecond, TimerTickCallback callback, bool running) {
    return Schedule(durationSecond, std::move(callback), 0, running);
}

Timer* TimerManager::Schedule(float durationSecond, TimerTickCallback callback, int groupId, bool isRunning) {
    // A callback is the key of one entry, so the old entry goes first. That also returns its timer
    // to the pool before a new one is rented.
    if (FindSlot(callback) >= 0) Dispose(callback);
    Timer* timer = CreateTimer(durationSecond, callback, groupId);
    if (timer == nullptr) {
        const std::string what =
            "TimerManager.Schedule failed: all " + std::to_string(Max) + " timers are in use";
        engine::Log::Error(what);
        throw TimersExhausted(what);
    }
    AddEntry(callback, timer);
    timer->SetRunning(isRunning);
    return timer;
}

Timer* TimerManager::ScheduleOnce(float seconds, std::function<void()> call) {
    return Schedule(seconds, TimerTickCallback([call = std::move(call)](Timer* timer) {
                        // Disposing first means the call finds its own timer gone and may schedule
                        // again. This function object survives the disposal because
                        // Timer::OnUpdate runs a copy of it.
                        Instance().Dispose(timer->onTimerTick);
                        if (call) call();
                    }),
                    true);
}

bool TimerManager::Dispose(TimerTickCallback callback) {
    // An empty or unknown callback returns false, so disposing twice does no harm.
    if (!callback) return false;
    int slot = FindSlot(callback);
    if (slot < 0) return false;
    Timer* timer = slots_[static_cast<std::size_t>(slot)].timer;
    if (timer == nullptr) {
        RemoveSlot(slot);
        return false;
    }
    // The timer leaves the tick list and its slot before the pool gets it back. Otherwise a
    // running walk could still tick it, or an old entry could point to a timer already rented for
    // another callback.
    RemoveFromTickList(timer);
    RemoveSlot(slot);
    mEventPool.GiveBackObject(timer);
    return true;
}

bool TimerManager::Dispose(Timer* timer) {
    if (timer == nullptr) return false;
    return Dispose(timer->onTimerTick);
}

Timer* TimerManager::CreateTimer(float time, TimerTickCallback callback, int groupId) {
    Timer* timer = mEventPool.RentObject();
    if (timer == nullptr) return nullptr;
    // A rented timer may have served before, so period, callback, group and name are all set anew.
    timer->SetTriggerTime(time);
    timer->onTimerTick = std::move(callback);
    timer->SetGroupId(groupId);
    timer->TakeNextName();
    return timer;
}

Timer* TimerManager::CreateTimer(float time) {
    return CreateTimer(time, nullptr, 0);
}

void TimerManager::OnUpdate() {
    OnUpdate(engine::Time::deltaTime());
}

void TimerManager::OnUpdate(float deltaTime) {
    if (!inited || !running || !mapMade_) return;
    tempListTimer.clear();
    for (const Slot& slot : slots_) {
        if (slot.used) tempListTimer.push_back(slot.timer);
    }
    // A shrink during a callback must not free a timer that is still running.
    mEventPool.SetDeferDestroy(true);
    // Callbacks can dispose timers, which erases from tempListTimer, so the loop runs over a copy.
    std::vector<Timer*> walk = tempListTimer;
    for (Timer* timer : walk) {
        // A timer disposed and rented again during this walk is skipped too: new entries go into
        // slots_ only and get their first tick in the next OnUpdate.
        if (std::find(tempListTimer.begin(), tempListTimer.end(), timer) == tempListTimer.end()) {
            continue;  // disposed earlier in this walk
        }
        timer->OnUpdate(deltaTime);
    }
    mEventPool.SetDeferDestroy(false);
}

bool TimerManager::Contains(const TimerTickCallback& callback) const {
    return FindSlot(callback) >= 0;
}

Timer* TimerManager::GetTimerByName(const std::string& name) const {
    for (Timer* timer : tempListTimer) {
        if (timer->Name() == name) return timer;
    }
    return nullptr;
}

// Elapsed time is kept, so a timer paused at 0.7 of 1 second resumes from 0.7.
void TimerManager::SetTimerRunningByGroup(int groupId, bool isRunning) {
    for (Timer* timer : tempListTimer) {
        if (timer->GroupId() == groupId) timer->SetRunning(isRunning);
    }
}

void TimerManager::DisposeByGroup(int groupId) {
    std::size_t i = 0;
    while (i < tempListTimer.size()) {
        Timer* timer = tempListTimer[i];
        if (timer->GroupId() == groupId) {
            // Copied because the warning needs the name after the disposal attempt.
            std::string name = timer->Name();
            // A successful Dispose erases element i, so the next timer moves into this index and i
            // must stay. With A, B, C all in the group, each is disposed at index 0. After a
            // failed one the index has to advance, or the loop would not end.
            if (Dispose(timer->onTimerTick)) continue;  // the list has shifted
            engine::Log::Warning("Dispose Timer ByGroup id : " + std::to_string(groupId) +
                                 " timerName : " + name);
        }
        ++i;
    }
}

void TimerManager::DisposeAllTimer() {
    engine::Log::Info("====================DisposeAllTimer  Begin================================");
    DisposeByGroup(0);
    engine::Log::Info("====================DisposeAllTimer  End================================");
}

void TimerManager::DebugAllTimer() const {
    engine::Log::Info("====================DebugAllTimer  Begin================================");
    // A vector keeps the groups in the order they are first met: timers of groups 0, 2, 0 give a
    // count of 2 for group 0, then 1 for group 2.
    std::vector<std::pair<int, int>> groups;
    for (const Slot& slot : slots_) {
        if (!slot.used || slot.timer == nullptr) continue;
        engine::Log::Info(slot.timer->Name());
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const auto& g) { return g.first == slot.timer->GroupId(); });
        if (it == groups.end()) {
            groups.emplace_back(slot.timer->GroupId(), 1);
        } else {
            ++it->second;
        }
    }
    std::ostringstream text;
    for (const auto& [group, count] : groups) {
        text << "timeGroup[" << group << "] : " << count << "\n";
    }
    engine::Log::Info(text.str());
    engine::Log::Info("====================DebugAllTimer  End================================");
}

// An empty callback gives -1 like an unknown one, so Schedule and Dispose treat it as not held.
int TimerManager::FindSlot(const TimerTickCallback& callback) const {
    if (!callback) return -1;
    auto it = index_.find(callback);
    return it == index_.end() ? -1 : it->second;
}

void TimerManager::RemoveSlot(int slot) {
    Slot& s = slots_[static_cast<std::size_t>(slot)];
    // The key is read from the slot, so the index entry goes before the slot is cleared. The
    // cleared slot stays in the vector, which keeps the slot numbers of the other entries valid.
    index_.erase(s.callback);
    s = Slot{};
    freeSlots_.push_back(slot);
}

void TimerManager::AddEntry(const TimerTickCallback& callback, Timer* timer) {
    int slot;
    // Slots are ticked in index order, so a reused slot decides the new timer's turn: with slots
    // 0, 1, 2 and 1 removed, the next entry ticks between 0 and 2.
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(slots_.size());
        slots_.emplace_back();
    }
    // Taken only now, because emplace_back may move the slots and leave an earlier reference
    // dangling.
    Slot& s = slots_[static_cast<std::size_t>(slot)];
    s.used = true;
    s.callback = callback;
    s.timer = timer;
    index_[callback] = slot;
}

void TimerManager::RemoveFromTickList(Timer* timer) {
    auto it = std::find(tempListTimer.begin(), tempListTimer.end(), timer);
    // Not finding the timer is normal: one scheduled since the latest tick is not in the list yet.
    if (it != tempListTimer.end()) tempListTimer.erase(it);
}
