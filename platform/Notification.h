#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Color32.h"
#include "platform/NotificationPlugin.h"

// One local notification being built. Without a notification plugin every call does nothing.
class Notification {
public:
    Notification(const std::string& contentTitle, const std::string& contentText);

    void EnableSound(bool enable);
    void SetVibrate(const std::vector<int64_t>& pattern);
    // Packs the colour as ARGB (alpha in the top byte).
    void SetLights(Color32 color, int onMs, int offMs);
    void SetSticky(bool sticky);
    void SetWhen(int64_t time);

    static uint32_t PackArgb(Color32 color);
    const std::optional<NotificationPlugin::ObjectRef>& PluginObject() const { return _javaNotification; }

private:
    void Call(const std::string& method, const std::vector<NotificationPlugin::Arg>& args);

    std::optional<NotificationPlugin::ObjectRef> _javaNotification;
};
