#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/Notification.h"

// Builds the game's local notifications and works out when they are due.
class LocalPushManager : public engine::MonoBehaviour {
public:
    static constexpr int PHYSICAL_EVERY_DAY_9 = 1;
    static constexpr int PHYSICAL_EVERY_DAY_12 = 2;
    static constexpr int PHYSICAL_EVERY_DAY_21 = 3;
    static constexpr int GUILD_TUES_1 = 4;
    static constexpr int GUILD_TUES_2 = 5;
    static constexpr int GUILD_THUR_1 = 6;
    static constexpr int GUILD_THUR_2 = 7;
    static constexpr int64_t HOUR_S = 3600;
    static constexpr int64_t DAY_S = 86400;
    static constexpr int64_t WEEK_S = 604800;

    // The component on "AppMain" (found or added there); none (logged) without that object.
    static LocalPushManager* GetInstance();

    void OnDestroy() override;
    void Start() override {}
    void OnApplicationFocus(bool) {}
    void RegisterPush() {}

    void RegisterLocalPush(int id, const std::string& title, const std::string& content, int hour,
                           int minute);
    void RegisterRepeatLocalPush(int id, const std::string& title, const std::string& content, int hour,
                                 int minute, int week, int64_t interval);
    void RetisterTestPush();
    Notification CreateNFC(const std::string& title, const std::string& content, int hour, int minute);
    // Milliseconds until the next local hour:minute (on weekday `week`, 1 Monday to 6 Saturday, or any
    // day for 0).
    int64_t DelayTime(int hour, int minute, int week);
    void SetLocalPush(int type, bool state);
    void CancelAllLocalPush();

    // The local clock (hour, minute, second, weekday with Sunday 0); settable for tests.
    static void SetLocalClock(std::function<std::tm()> clock);

    bool physical_get = true;
    bool physical_full = true;
    bool guild = true;

private:
    static engine::Ref<LocalPushManager>& Instance();
};
