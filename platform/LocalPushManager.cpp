/*
 * Turns a local hour, minute and weekday into a delay and passes it to NotificationManager with a
 * freshly built notification. Both register methods build through CreateNFC and time through
 * DelayTime, which reads the replaceable local clock, so a delay counts from the moment of the
 * call. GetInstance caches the component, and OnDestroy drops it from the cache.
 */
#include "platform/LocalPushManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/NotificationManager.h"

namespace {

std::tm SystemLocal() {
    const std::time_t now = std::time(nullptr);
    std::tm out{};
    localtime_r(&now, &out);
    return out;
}

std::function<std::tm()>& LocalClock() {
    static std::function<std::tm()> clock = SystemLocal;
    return clock;
}

}  // namespace

engine::Ref<LocalPushManager>& LocalPushManager::Instance() {
    static engine::Ref<LocalPushManager> instance;
    return instance;
}

LocalPushManager* LocalPushManager::GetInstance() {
    if (LocalPushManager* m = Instance().get()) return m;
    engine::GameObject* root = engine::GameObject::Find("AppMain");
    if (root == nullptr) {
        engine::Log::Error("LocalPushManager: no AppMain object");
        return nullptr;
    }
    LocalPushManager* m = root->GetComponent<LocalPushManager>();
    if (m == nullptr) m = root->AddComponent<LocalPushManager>();
    Instance() = m;
    return m;
}

void LocalPushManager::OnDestroy() {
    // Destroying some other instance must not clear the reference to the cached one.
    if (Instance().get() == this) Instance().reset();
}

void LocalPushManager::SetLocalClock(std::function<std::tm()> clock) {
    // An empty function restores the system clock, so LocalClock stays callable.
    LocalClock() = clock ? std::move(clock) : std::function<std::tm()>(SystemLocal);
}

void LocalPushManager::RegisterLocalPush(int id, const std::string& title, const std::string& content,
                                         int hour, int minute) {
    Notification n = CreateNFC(title, content, hour, minute);
    NotificationManager::ShowNotification(id, n, DelayTime(hour, minute, 0), -1);
}

void LocalPushManager::RegisterRepeatLocalPush(int id, const std::string& title, const std::string& content,
                                               int hour, int minute, int week, int64_t interval) {
    Notification n = CreateNFC(title, content, hour, minute);
    NotificationManager::ShowNotification(id, n, DelayTime(hour, minute, week), interval);
}

void LocalPushManager::RetisterTestPush() {
    const std::tm now = LocalClock()();
    // The minute may pass 59 and needs no carry: at 10:59:20 it is 61, and DelayTime gives (61 -
    // 59) * 60 - 20 = 100 seconds.
    RegisterRepeatLocalPush(100, "local 测试", "每隔十分钟发一次", now.tm_hour, now.tm_min + 2, 0, 600000);
}

// The hour and minute are ignored here; the timing goes to ShowNotification separately.
Notification LocalPushManager::CreateNFC(const std::string& title, const std::string& content, int, int) {
    Notification n(title, content);
    n.EnableSound(true);
    n.SetVibrate({200, 100, 100, 200, 200, 100});
    n.SetLights(Color32{255, 0, 0, 255}, 500, 500);
    n.SetSticky(false);
    n.SetWhen(0);
    return n;
}

// Finds the seconds to the next such time of day, then adds whole days. Wednesday (3) 10:30:15 to
// Tuesday (2) 9:00: 86400 - 3600 - 1800 - 15 = 80985 seconds, plus 2 - 3 + 6 = 5 days, gives
// 512985000 ms.
int64_t LocalPushManager::DelayTime(int hour, int minute, int week) {
    const std::tm now = LocalClock()();
    const int64_t h = now.tm_hour;
    const int64_t m = now.tm_min;
    const int64_t s = now.tm_sec;
    const int64_t d = now.tm_wday;
    int64_t delay = 0;
    bool today = false;
    // The current minute counts as passed, even at second 0, so it falls to the next day.
    if (h < hour || (h == hour && m < minute)) {
        delay = (hour - h) * HOUR_S + (minute - m) * 60 - s;
        today = true;
    } else {
        delay = DAY_S + (hour - h) * HOUR_S + (minute - m) * 60 - s;
    }
    if (week == 0) return delay * 1000;
    int64_t days = 0;
    // When the time has passed today, delay already reaches into tomorrow, so the other branches
    // count one day less.
    if (today) {
        days = week - d + (week < d ? 7 : 0);
    } else if (week > d) {
        days = week - d - 1;
    } else if (week < d) {
        days = week - d + 6;
    } else {
        days = 6;
    }
    return (delay + days * DAY_S) * 1000;
}

// Types 1 to 3 only store a flag and leave scheduled notifications alone; 100 acts only when
// switched off.
void LocalPushManager::SetLocalPush(int type, bool state) {
    switch (type) {
        case 1:
            physical_get = state;
            break;
        case 2:
            physical_full = state;
            break;
        case 3:
            guild = state;
            break;
        case 100:
            if (!state) CancelAllLocalPush();
            break;
        default:
            break;
    }
}

void LocalPushManager::CancelAllLocalPush() {
    NotificationManager::CancelAll();
}
