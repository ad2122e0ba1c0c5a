#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {

class GameObject;

// Base of the tween components. While enabled it moves its factor from 0 to 1 over `duration`
// seconds after `delay` (scaled time unless ignoreTimeScale) and applies the curve's value.
// Once: it stops at the end, disables itself and calls its finish handlers (then the method
// callWhenFinished on eventReceiver). Loop starts over; PingPong turns back at each end.
class UITweener : public Behaviour {
public:
    enum class Style { Once, Loop, PingPong };

    float duration = 1.0f;
    float delay = 0.0f;
    AnimationCurve animationCurve;
    Style style = Style::Once;
    int tweenGroup = 0;
    bool ignoreTimeScale = false;
    Ref<GameObject> eventReceiver;
    std::string callWhenFinished;

    float tweenFactor() const { return factor_; }
    // +1 forward, -1 reverse.
    int direction() const { return direction_; }

    // Back to the start of the current direction (factor 0 forward, 1 reversed), value applied;
    // the delay counts again.
    void ResetToBeginning();
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Applies the value for a factor now.
    void Sample(float factor, bool finished);

    // Replaces the finish handlers with one; AddOnFinished adds one.
    void SetOnFinished(std::function<void()> handler);
    void AddOnFinished(std::function<void()> handler);
    void ClearOnFinished() { onFinished_.clear(); }
    // The tween whose finish handlers are running, else nullptr.
    static UITweener* current();

    void Update() override;
    // Advances by dt seconds (Update passes the frame's delta).
    void Advance(float dt);

    // Registers the fields every tween has on a tween type's entry.
    template <class T>
    static void AddFields(ComponentRegistry::Builder<T>& b);

protected:
    virtual void OnUpdate(float value, bool finished) = 0;
    // The object's tween of type T (added when missing), set to play once over `seconds`.
    template <class T>
    static T* BeginOn(GameObject* go, float seconds);

private:
    static void SetStyleByName(UITweener& t, const std::string& name);
    static std::string StyleName(const UITweener& t);
    static void SetCurveByName(UITweener& t, const std::string& name);
    // A curve is a name ("Linear", "EaseInOut", an easing name) or keys [[time, value, in, out], ...].
    static void SetCurve(UITweener& t, const nlohmann::json& j);
    static nlohmann::json CurveToJson(const UITweener& t);

    float factor_ = 0.0f;
    int direction_ = 1;
    bool started_ = false;
    float delayLeft_ = 0.0f;
    std::vector<std::function<void()>> onFinished_;
};

template <class T>
T* UITweener::BeginOn(GameObject* go, float seconds) {
    if (!go || !go->alive()) return nullptr;
    T* t = go->GetComponent<T>();
    if (!t) t = go->AddComponent<T>();
    t->duration = seconds;
    t->style = Style::Once;
    return t;
}

template <class T>
void UITweener::AddFields(ComponentRegistry::Builder<T>& b) {
    b.template Field<float>("duration", &UITweener::duration)
        .template Field<float>("delay", &UITweener::delay)
        .template Field<int>("tweenGroup", &UITweener::tweenGroup)
        .template Field<bool>("ignoreTimeScale", &UITweener::ignoreTimeScale)
        .template Field<std::string>("callWhenFinished", &UITweener::callWhenFinished)
        .template Field<bool>(
            "enabled", [](const T& t) { return t.enabled(); }, [](T& t, bool v) { t.SetEnabled(v); })
        .template Field<std::string>(
            "style", [](const T& t) { return StyleName(t); },
            [](T& t, const std::string& v) { SetStyleByName(t, v); })
        .template Field<nlohmann::json>(
            "curve", [](const T& t) { return CurveToJson(t); },
            [](T& t, const nlohmann::json& v) { SetCurve(t, v); });
}

}  // namespace engine
