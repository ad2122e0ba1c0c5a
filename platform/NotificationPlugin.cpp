/*
 * Keeps a plain pointer to the plugin, null until Install sets it and never deleted here.
 */
#include "platform/NotificationPlugin.h"

namespace {
NotificationPlugin*& Installed() {
    static NotificationPlugin* plugin = nullptr;
    return plugin;
}
}  // namespace

NotificationPlugin* NotificationPlugin::Current() {
    return Installed();
}
void NotificationPlugin::Install(NotificationPlugin* plugin) {
    Installed() = plugin;
}
