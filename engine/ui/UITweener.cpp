/*
 * Drives a factor between 0 and 1 and hands the curve's value at that factor to OnUpdate, which
 * the concrete tween supplies. Update feeds frame time to Advance, which uses up the delay, moves
 * the factor, applies the style's wrapping and, for Once, runs the finish sequence. The remaining
 * functions convert style and curve to and from the form used in content.
 */
#include "engine/ui/UITweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace engine {

namespace {
UITweener* g_current = nullptr;
}

UITweener* UITweener::current() {
    return g_current;
}

void UITweener::ResetToBeginning() {
    // Makes the next Advance reload the delay. The tween is not enabled here.
    started_ = false;
    factor_ = direction_ < 0 ? 1.0f : 0.0f;
    Sample(factor_, false);
}

void UITweener::Play(bool forward) {
    // The factor is kept, so reversing midway continues from the current spot, and a delay already
    // used up is not repeated.
    direction_ = forward ? 1 : -1;
    SetEnabled(true);
}

void UITweener::Sample(float factor, bool finished) {
    float f = factor < 0 ? 0 : (factor > 1 ? 1 : factor);
    OnUpdate(animationCurve.Evaluate(f), finished);
}

void UITweener::SetOnFinished(std::function<void()> handler) {
    onFinished_.clear();
    if (handler) onFinished_.push_back(std::move(handler));
}

void UITweener::AddOnFinished(std::function<void()> handler) {
    if (handler) onFinished_.push_back(std::move(handler));
}

void UITweener::Update() {
    Advance(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void UITweener::Advance(float dt) {
    if (!started_) {
        started_ = true;
        delayLeft_ = delay;
    }
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        // With 0.1 left and a 0.25 frame, the remaining 0.15 moves the tween, so no time is lost.
        dt = -delayLeft_;  // the part of this frame after the delay
        delayLeft_ = 0.0f;
    }
    // A duration of zero or less gives a step large enough to pass the end at once.
    float step = duration > 0.0f ? dt / duration : 1000.0f;
    factor_ += static_cast<float>(direction_) * step;
    if (style == Style::Loop) {
        if (factor_ > 1.0f) factor_ -= std::floor(factor_);
        // Running in reverse, -0.25 minus its floor of -1 becomes 0.75.
        if (factor_ < 0.0f) factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong) {
        // Each pass reflects at one end and turns the direction, so a long frame may bounce
        // several times: 1.25 going forward becomes 0.75 going back.
        while (factor_ > 1.0f || factor_ < 0.0f) {
            if (factor_ > 1.0f) factor_ = 2.0f - factor_;
            if (factor_ < 0.0f) factor_ = -factor_;
            direction_ = -direction_;
        }
    }
    bool done =
        style == Style::Once && ((direction_ > 0 && factor_ >= 1.0f) || (direction_ < 0 && factor_ <= 0.0f));
    if (!done) {
        Sample(factor_, false);
        return;
    }
    factor_ = direction_ > 0 ? 1.0f : 0.0f;
    Sample(factor_, true);
    // Disabled before the handlers run, so one that calls Play leaves the tween enabled.
    SetEnabled(false);
    // Copied: a handler may replace the handlers or restart this tween.
    std::vector<std::function<void()>> handlers = onFinished_;
    // Saved and restored because a handler may finish another tween, which sets current() to
    // itself meanwhile.
    UITweener* outer = g_current;
    g_current = this;
    // A handler may destroy this tween; members are touched afterwards only if the reference still
    // holds.
    Ref<UITweener> self(this);
    for (auto& h : handlers) {
        if (!self) break;
        h();
    }
    g_current = outer;
    if (self && !callWhenFinished.empty()) {
        if (GameObject* receiver = eventReceiver.get()) receiver->SendMessage(callWhenFinished, true);
    }
}

namespace {
// Indexed by the Style value, so the order must match the enum.
const char* const kStyle[] = {"Once", "Loop", "PingPong"};
}

std::string UITweener::StyleName(const UITweener& t) {
    return kStyle[static_cast<int>(t.style)];
}

void UITweener::SetStyleByName(UITweener& t, const std::string& name) {
    // An unknown name leaves the style unchanged.
    for (int i = 0; i < 3; ++i) {
        if (name == kStyle[i]) t.style = static_cast<Style>(i);
    }
}

void UITweener::SetCurve(UITweener& t, const nlohmann::json& j) {
    if (j.is_string()) {
        SetCurveByName(t, j.get<std::string>());
        return;
    }
    if (!j.is_array()) return;
    std::vector<AnimationCurve::Key> keys;
    for (const auto& k : j) {
        if (!k.is_array() || k.size() < 2) continue;
        AnimationCurve::Key key;
        key.time = k[0].get<float>();
        key.value = k[1].get<float>();
        key.inTangent = k.size() > 2 ? k[2].get<float>() : 0.0f;
        // A missing out tangent repeats the in tangent: [0, 1, 2] gives 2 for both.
        key.outTangent = k.size() > 3 ? k[3].get<float>() : key.inTangent;
        keys.push_back(key);
    }
    // If no entry was usable, the previous curve stays.
    if (!keys.empty()) t.animationCurve = AnimationCurve(std::move(keys));
}

nlohmann::json UITweener::CurveToJson(const UITweener& t) {
    nlohmann::json keys = nlohmann::json::array();
    for (const auto& k : t.animationCurve.Keys())
        keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return keys;
}

void UITweener::SetCurveByName(UITweener& t, const std::string& name) {
    if (name == "Linear") {
        t.animationCurve = AnimationCurve::Linear();
        return;
    }
    if (name == "EaseInOut") {
        t.animationCurve = AnimationCurve::EaseInOut();
        return;
    }
    t.animationCurve = AnimationCurve::FromEase(EaseFromName(name));
}

}  // namespace engine
