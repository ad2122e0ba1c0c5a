/*
 * Shows a clock worked out from the game clock instead of from summed frame times, so a late
 * refresh loses no time. Set stores the current whole second as the origin together with the
 * amount to count, and Update derives the shown value from both. AddTime therefore shifts a
 * running clock just by changing that amount.
 */
#include "ui/UILabelTimeUpDownCount.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

std::string TwoDigits(int value, bool pad) {
    return (pad ? "0" : "") + std::to_string(value);
}

}  // namespace

void UILabelTimeUpDownCount::Awake() {
    label = gameObject()->GetComponent<engine::UILabel>();
    if (engine::UILabel* l = label.get()) l->SetText("");
}

void UILabelTimeUpDownCount::Set(int time, bool up) {
    startTime = static_cast<int>(engine::Time::time());
    countTime = time;
    isUp = up;
    isRun = true;
}

std::string UILabelTimeUpDownCount::ClockText(int s) {
    if (s <= 0) return "00:00:00";
    // Each flag asks for a leading zero when its part is below 10: 3725 gives "01:02:05".
    return TwoDigits(s / 3600, s < 36000) + ":" + TwoDigits((s % 3600) / 60, s % 3600 < 600) + ":" +
           TwoDigits(s % 60, s % 60 < 10);
}

void UILabelTimeUpDownCount::Update() {
    if (!isRun) return;
    updateTime += engine::Time::deltaTime();
    if (updateTime < 0.5f) return;
    updateTime = 0;
    const int now = static_cast<int>(engine::Time::time());
    // A countdown of 90 set at second 100 shows 90 + 100 - 130 = 60 at second 130.
    int s = isUp ? now + countTime - startTime : countTime + startTime - now;
    if (!isUp && s < 0) s = 0;
    if (bOnlyMinute) s = s / 60 + 1;
    engine::UILabel* l = label.get();
    if (l == nullptr) return;
    if (bOnlyMinute || bOnlySecond) {
        // The cap comes after the minute conversion, so maxNum is in the unit shown; 0 means no
        // cap.
        if (maxNum > 0 && s > maxNum) s = maxNum;
        l->SetText(tipStr + std::to_string(s));
        return;
    }
    l->SetText(tipStr + ClockText(s));
}

void UILabelTimeUpDownCount::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<UILabelTimeUpDownCount>("UILabelTimeUpDownCount")
        .Field("bOnlySecond", &UILabelTimeUpDownCount::bOnlySecond)
        .Field("bOnlyMinute", &UILabelTimeUpDownCount::bOnlyMinute)
        .Field("maxNum", &UILabelTimeUpDownCount::maxNum)
        .Field("tipStr", &UILabelTimeUpDownCount::tipStr);
}
