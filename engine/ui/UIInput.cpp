/*
 * Edits a line of UTF-8 text for the one field that holds the keyboard. Selection events move the
 * shared Current() reference, and Update feeds the frame's typed characters to that field before
 * placing the caret. Insert, Backspace and outside callers all go through SetValue, which filters
 * the text, refreshes the label and reports the change.
 */
#include "engine/ui/UIInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {

Ref<UIInput>& Current() {
    static auto* current = new Ref<UIInput>();
    return *current;
}

bool IsContinuation(char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx: é is C3 A9, and A9 & C0 gives 80.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first `limit` code points of `s`.
std::string Truncate(const std::string& s, size_t limit) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(s[i])) continue;
        // Cuts only where a code point starts: "aéb" with limit 2 stops at b and keeps the three
        // bytes of "aé".
        if (count == limit) return s.substr(0, i);
        ++count;
    }
    return s;
}

}  // namespace

size_t UIInput::Length(const std::string& utf8) {
    size_t n = 0;
    for (char c : utf8) n += IsContinuation(c) ? 0 : 1;
    return n;
}

UILabel* UIInput::labelWidget() const {
    Transform* t = label.empty() ? transform() : transform()->Find(label);
    return t ? t->gameObject()->GetComponent<UILabel>() : nullptr;
}

UIInput* UIInput::current() {
    return Current().get();
}

void UIInput::Awake() {
    if (auto* w = GetComponent<UIWidget>()) w->hitArea = true;
    // Must come before Show, which overwrites the label's text.
    if (UILabel* l = labelWidget(); l && defaultText.empty() && value_.empty()) defaultText = l->text;
    Show();
}

void UIInput::SetValue(std::string v) {
    // Line breaks go before the limit is applied, so they use up none of it.
    if (singleLine) {
        std::string flat;
        for (char c : v) {
            if (c != '\n' && c != '\r') flat.push_back(c);
        }
        v = std::move(flat);
    }
    if (characterLimit > 0) v = Truncate(v, static_cast<size_t>(characterLimit));
    // Compared after filtering, so typing into a full field raises no onChange.
    if (v == value_) return;
    value_ = std::move(v);
    Show();
    if (onChange) onChange(value_);
}

void UIInput::Insert(const std::string& typed) {
    SetValue(value_ + typed);
}

void UIInput::Backspace() {
    if (value_.empty()) return;
    // Steps back over a whole code point: in "aé" it goes from A9 to C3 and leaves "a".
    size_t i = value_.size() - 1;
    while (i > 0 && IsContinuation(value_[i])) --i;
    SetValue(value_.substr(0, i));
}

void UIInput::Submit() {
    if (onSubmit) onSubmit(value_);
}

void UIInput::Update() {
    TakeTyped();
    ShowCaret();
}

void UIInput::TakeTyped() {
    if (Current().get() != this) return;
    const std::string& typed = Input::inputString();
    std::string run;
    // Plain characters are gathered into runs and control characters act in their place: "ab\bc\n"
    // inserts ab, deletes b, inserts c, then submits "ac" to an empty field.
    for (char c : typed) {
        if (c != '\b' && c != '\n' && c != '\r') {
            run.push_back(c);
            continue;
        }
        if (!run.empty()) Insert(run);
        run.clear();
        if (c == '\b') {
            Backspace();
        } else {
            Submit();
        }
        // A handler may have moved the keyboard to another field.
        if (Current().get() != this) return;
    }
    if (!run.empty()) Insert(run);
}

void UIInput::ShowCaret() {
    if (caret.empty()) return;
    Transform* mark = transform()->Find(caret);
    if (mark == nullptr) return;
    // On for 0.6 s of every second while the keyboard is here.
    const bool on = Current().get() == this && std::fmod(Time::unscaledTime(), 1.0f) < 0.6f;
    if (mark->gameObject()->activeSelf() != on) mark->gameObject()->SetActive(on);
    UILabel* l = labelWidget();
    if (!on || l == nullptr) return;
    // The layout's measure counts Latin letters half an em; the window's font sets them wider, so
    // the caret goes a little further out to clear the last letter.
    float shown = TextLayout::Measure(value_, l->fontSize);
    // Each ASCII character adds 0.12 of the font size: three at size 20 add 7.2.
    for (unsigned char c : value_)
        if (c < 0x80) shown += 0.12f * static_cast<float>(l->fontSize);
    shown = std::min(shown, static_cast<float>(l->width));
    const Vector3 at = l->transform()->localPosition();
    // Centred text grows both ways, so its end is half its length from the middle. For a label 200
    // wide at x 0 with 60 shown, the end is at 30 centred, -40 left and 100 right.
    float x = at.x + shown / 2;
    if (l->alignment == TextLayout::Alignment::Left) x = at.x - static_cast<float>(l->width) / 2 + shown;
    if (l->alignment == TextLayout::Alignment::Right) x = at.x + static_cast<float>(l->width) / 2;
    mark->SetLocalPosition({x + 3, at.y, at.z});
}

void UIInput::Show() {
    if (UILabel* l = labelWidget()) {
        // The typed text is shown as typed, never as markup.
        l->supportEncoding = value_.empty();
        l->SetText(value_.empty() ? defaultText : value_);
    }
}

void UIInput::OnUISelect(bool on) {
    selected_ = on;
    if (on) {
        Current() = this;
    } else if (Current().get() == this) {
        Current().reset();
    }
}

void UIInput::OnDisable() {
    if (Current().get() == this) Current().reset();
    selected_ = false;
}

void UIInput::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<UIInput>("UIInput")
        .Field("label", &UIInput::label)
        .Field("caret", &UIInput::caret)
        .Field("defaultText", &UIInput::defaultText)
        .Field("characterLimit", &UIInput::characterLimit)
        .Field("singleLine", &UIInput::singleLine)
        .Field<std::string>(
            "value", [](const UIInput& i) { return i.value(); },
            [](UIInput& i, const std::string& v) { i.SetValue(v); });
}

}  // namespace engine
