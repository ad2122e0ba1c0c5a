#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

// A minutes-and-seconds clock on its object's label, counting up, or down with the last ten
// seconds blinking red; refreshed twice a second.
class UILabelTimeCount : public engine::MonoBehaviour {
public:
    engine::Ref<engine::UILabel> label;
    float startTime = 0;
    bool bstart = false;
    std::string info;
    int index = 0;
    float updateTime = 5;
    bool bUp = true;
    int downTime = 0;

    void Awake() override;
    void Update() override;

    void CountDownStart(int num);
    void CountStart();
    void CountStop() { bstart = false; }
    void CountResume() { bstart = true; }

    static void RegisterComponent();

private:
    void Refresh();
};
