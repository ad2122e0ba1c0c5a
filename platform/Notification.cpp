/*
 * Forwards each setting by method name to an object made by the host's plugin at construction. If
 * no plugin was installed then, the object stays empty, and installing one later does not revive
 * it.
 */
#include "platform/Notification.h"

Notification::Notification(const std::string& contentTitle, const std::string& contentText) {
    if (NotificationPlugin* plugin = NotificationPlugin::Current()) {
        _javaNotification = plugin->NewNotification(contentTitle, contentText);
    }
}

void Notification::Call(const std::string& method, const std::vector<NotificationPlugin::Arg>& args) {
    NotificationPlugin* plugin = NotificationPlugin::Current();
    if (plugin == nullptr || !_javaNotification) return;
    plugin->Call(*_javaNotification, method, args);
}

void Notification::EnableSound(bool enable) {
    Call("enableSound", {enable});
}

void Notification::SetVibrate(const std::vector<int64_t>& pattern) {
    Call("setVibrate", {pattern});
}

uint32_t Notification::PackArgb(Color32 c) {
    // Opaque red (a 255, r 255, g 0, b 0) gives 0xFFFF0000.
    return (static_cast<uint32_t>(c.a) << 24) | (static_cast<uint32_t>(c.r) << 16) |
           (static_cast<uint32_t>(c.g) << 8) | static_cast<uint32_t>(c.b);
}

// The packed colour is passed as a signed 32-bit value with the same bits, so opaque red arrives
// as -65536.
void Notification::SetLights(Color32 color, int onMs, int offMs) {
    Call("setLights",
         {static_cast<int32_t>(PackArgb(color)), static_cast<int32_t>(onMs), static_cast<int32_t>(offMs)});
}

void Notification::SetSticky(bool sticky) {
    Call("setSticky", {sticky});
}

void Notification::SetWhen(int64_t time) {
    Call("setWhen", {time});
}
