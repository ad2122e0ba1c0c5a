#pragma once

#include <cstdint>
#include <functional>

#include "platform/Notification.h"

// Schedules and cancels local notifications through the host's plugin; without one it does nothing.
class NotificationManager {
public:
    // Milliseconds from 1970-01-01 00:00:00 UTC to the trigger moment are handed to the plugin.
    static void ShowNotification(int id, const Notification& notification, int64_t triggerIn,
                                 int64_t interval);
    static void CancelAll();

    // The current UTC time in milliseconds since 1970; settable for tests.
    static void SetUtcClock(std::function<int64_t()> clock);
};
