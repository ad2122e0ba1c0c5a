#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

// An on/off switch: a click flips it; toggles sharing a group number above 0 behave as radio
// buttons (turning one on turns the others off, and the one on cannot be turned off by a click
// unless optionCanBeNone). The activeSprite child is shown while on.
class UIToggle : public Behaviour, public UIEventReceiver {
public:
    int group = 0;
    bool optionCanBeNone = false;
    std::string activeSprite = "Checkmark";  // child path
    bool startsActive = false;
    std::function<void(bool)> onChange;

    bool value() const { return value_; }
    void SetValue(bool on);

    void Awake() override;
    void OnUIClick() override;

    static void RegisterComponent();

private:
    void Show();
    bool value_ = false;
};

}  // namespace engine
