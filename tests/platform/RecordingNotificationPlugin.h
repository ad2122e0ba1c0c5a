#pragma once

#include <string>
#include <vector>

#include "platform/NotificationPlugin.h"

namespace platform_test {

// Stands in for the host's notification plugin and records every call in order.
class RecordingNotificationPlugin : public NotificationPlugin {
public:
    struct Record {
        int target;  // 0 for the manager's static calls
        std::string method;
        std::vector<Arg> args;
    };

    RecordingNotificationPlugin() { Install(this); }
    ~RecordingNotificationPlugin() override { Install(nullptr); }

    ObjectRef NewNotification(const std::string& title, const std::string& text) override {
        ObjectRef ref{++made};
        calls.push_back({ref.handle, "new", {title, text}});
        return ref;
    }
    void Call(ObjectRef target, const std::string& method, const std::vector<Arg>& args) override {
        calls.push_back({target.handle, method, args});
    }
    void CallStatic(const std::string& method, const std::vector<Arg>& args) override {
        calls.push_back({0, method, args});
    }

    std::vector<Record> calls;
    int made = 0;
};

}  // namespace platform_test
