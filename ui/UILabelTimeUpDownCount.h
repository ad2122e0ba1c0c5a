#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

// An hours, minutes and seconds clock on the game clock (or a bare count of minutes or seconds),
// after a tip text, counting up or down; refreshed twice a second.
class UILabelTimeUpDownCount : public engine::MonoBehaviour {
public:
    int startTime = 0;
    int countTime = 0;
    bool isUp = true;
    bool isRun = false;
    bool bOnlySecond = false;
    bool bOnlyMinute = false;
    std::string tipStr;
    int maxNum = 0;
    engine::Ref<engine::UILabel> label;
    float updateTime = 5;

    void Awake() override;
    void Update() override;

    void SetTimeUp(int time) { Set(time, true); }
    void SetTimeDown(int time) { Set(time, false); }
    void AddTime(int time) { countTime += time; }
    void SetTipString(const std::string& tip) { tipStr = tip; }
    void SetOnlySecond() { bOnlySecond = true; }
    void SetOnlyMinute() { bOnlyMinute = true; }
    void SetMax(int num) { maxNum = num; }

    // The clock text for s seconds: "00:00:00" at 0 or less, hours uncapped.
    static std::string ClockText(int s);

    static void RegisterComponent();

private:
    void Set(int time, bool up);
};
