#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The host's local-notification plugin: a notification class and a manager class reached by method
// name. Only a host that has one installs it; without it every notification call is skipped.
class NotificationPlugin {
public:
    struct ObjectRef {
        int handle = 0;
        bool operator==(const ObjectRef& o) const { return handle == o.handle; }
    };
    using Arg = std::variant<bool, int32_t, int64_t, std::vector<int64_t>, std::string, ObjectRef>;

    virtual ~NotificationPlugin() = default;

    // Makes one notification object of the plugin.
    virtual ObjectRef NewNotification(const std::string& contentTitle, const std::string& contentText) = 0;
    // A method of a notification object.
    virtual void Call(ObjectRef target, const std::string& method, const std::vector<Arg>& args) = 0;
    // A static method of the manager class.
    virtual void CallStatic(const std::string& method, const std::vector<Arg>& args) = 0;

    // The installed plugin, or none.
    static NotificationPlugin* Current();
    static void Install(NotificationPlugin* plugin);
};
