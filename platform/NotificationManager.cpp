/*
 * Turns a relative delay into an absolute UTC time and passes it with the notification to the
 * plugin's static methods. The clock is replaceable, and an empty function brings back the system
 * one.
 */
#include "platform/NotificationManager.h"

#include <chrono>

namespace {

int64_t SystemUtcMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::function<int64_t()>& UtcClock() {
    static std::function<int64_t()> clock = SystemUtcMs;
    return clock;
}

}  // namespace

void NotificationManager::SetUtcClock(std::function<int64_t()> clock) {
    UtcClock() = clock ? std::move(clock) : std::function<int64_t()>(SystemUtcMs);
}

void NotificationManager::ShowNotification(int id, const Notification& notification, int64_t triggerIn,
                                           int64_t interval) {
    NotificationPlugin* plugin = NotificationPlugin::Current();
    // A notification built while no plugin was installed has no object to show and is skipped.
    if (plugin == nullptr || !notification.PluginObject()) return;
    // With the clock at 1000000 and a delay of 5000, the trigger is 1005000.
    const int64_t trigger = UtcClock()() + triggerIn;
    plugin->CallStatic("showNotification",
                       {static_cast<int32_t>(id), *notification.PluginObject(), trigger, interval});
}

void NotificationManager::CancelAll() {
    if (NotificationPlugin* plugin = NotificationPlugin::Current()) plugin->CallStatic("cancelAll", {});
}
