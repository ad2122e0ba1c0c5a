/*
 * Fades an object by writing an interpolated alpha to the first component found among widget,
 * panel and sprite renderer. Begin takes the present alpha as the start, so a new fade continues
 * from what is shown.
 */
#include "engine/ui/TweenAlpha.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// Looks in the same order as SetValue; the two must agree, or Begin would start from a different
// component's alpha. With none of the three it reports 1.
float TweenAlpha::value() const {
    if (auto* w = GetComponent<UIWidget>()) return w->alpha();
    if (auto* p = GetComponent<UIPanel>()) return p->alpha;
    if (auto* s = GetComponent<SpriteRenderer>()) return s->color.a;
    return 1.0f;
}

void TweenAlpha::SetValue(float a) {
    if (auto* w = GetComponent<UIWidget>()) {
        w->SetAlpha(a);
    } else if (auto* p = GetComponent<UIPanel>()) {
        p->alpha = a;
    } else if (auto* s = GetComponent<SpriteRenderer>()) {
        s->color.a = a;
    }
}

// Going from 1 to 0.25, v = 0.5 gives 0.625.
void TweenAlpha::OnUpdate(float v, bool) {
    SetValue(from + (to - from) * v);
}

TweenAlpha* TweenAlpha::Begin(GameObject* go, float seconds, float alpha) {
    auto* t = UITweener::BeginOn<TweenAlpha>(go, seconds);
    if (!t) return nullptr;
    // Both ends are set before the tween is reset and played, so it does not run with old ones.
    t->from = t->value();
    t->to = alpha;
    t->ResetToBeginning();
    t->PlayForward();
    return t;
}

void TweenAlpha::RegisterComponent() {
    auto b = ComponentRegistry::Instance().Register<TweenAlpha>("TweenAlpha");
    AddFields(b);
    b.Field("from", &TweenAlpha::from).Field("to", &TweenAlpha::to);
}

}  // namespace engine
