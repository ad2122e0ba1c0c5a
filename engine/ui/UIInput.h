#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

class UILabel;

// A text field: selected by a press, it takes typed text (Input::inputString) until deselected. The value
// keeps at most characterLimit characters (0: no limit); single-line fields drop line breaks. Its label child
// shows the value, or defaultText while empty.
class UIInput : public Behaviour, public UIEventReceiver {
public:
    std::string label = "Label";  // child path of the label
    // Child path of the caret, shown blinking after the text while the field has the keyboard ("":
    // none).
    std::string caret;
    std::string defaultText;
    int characterLimit = 0;
    bool singleLine = true;
    std::function<void(const std::string&)> onChange;
    std::function<void(const std::string&)> onSubmit;

    const std::string& value() const { return value_; }
    void SetValue(std::string v);
    // Typed text at the end of the value (limit and line rules applied).
    void Insert(const std::string& typed);
    void Backspace();
    void Submit();
    bool isSelected() const { return selected_; }
    UILabel* labelWidget() const;

    // The field that has the keyboard, or nullptr.
    static UIInput* current();

    void Awake() override;
    // The field with the keyboard takes the frame's typed text.
    void Update() override;
    void OnUISelect(bool on) override;
    void OnDisable() override;

    static void RegisterComponent();
    // Code points of a UTF-8 text.
    static size_t Length(const std::string& utf8);

private:
    void Show();
    void TakeTyped();
    void ShowCaret();
    std::string value_;
    bool selected_ = false;
};

}  // namespace engine
