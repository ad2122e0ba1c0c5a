#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

class UIWidget;

// A clickable widget: gives its object's widget a hit area, tints its target widget on hover and
// press, and calls onClick. Disabled buttons ignore the pointer.
class UIButton : public Behaviour, public UIEventReceiver {
public:
    std::string tweenTarget;  // child path of the tinted widget; "" for this object
    Color hover = Color(0.88f, 0.88f, 0.88f, 1.0f);
    Color pressed = Color(0.72f, 0.72f, 0.72f, 1.0f);
    Color disabledColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    bool isEnabled = true;
    int dataId = 0;  // free for the game (list entries, choices)
    std::function<void()> onClick;

    void SetEnabledState(bool on);
    // The colour the target shows when neither hovered nor pressed; setting it shows it at once.
    Color defaultColor() const { return normal_; }
    void SetDefaultColor(Color c);
    UIWidget* target() const;

    void Awake() override;
    void OnUIHover(bool over) override;
    void OnUIPress(bool down) override;
    void OnUIClick() override;

    static void RegisterComponent();

private:
    void Tint(Color c);
    Color normal_ = Color::white();
    bool normalKnown_ = false;
};

}  // namespace engine
