/*
 * Resizes an object by interpolating its local scale, with Begin starting from the scale it has
 * now.
 */
#include "engine/ui/TweenScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void TweenScale::OnUpdate(float v, bool) {
    transform()->SetLocalScale(Vector3::Lerp(from, to, v));
}

TweenScale* TweenScale::Begin(GameObject* go, float seconds, Vector3 scale) {
    auto* t = UITweener::BeginOn<TweenScale>(go, seconds);
    if (!t) return nullptr;
    // Reading the current scale lets a new tween take over from a half-finished one without a jump
    // to the old start.
    t->from = go->transform()->localScale();
    t->to = scale;
    t->ResetToBeginning();
    t->PlayForward();
    return t;
}

void TweenScale::RegisterComponent() {
    auto b = ComponentRegistry::Instance().Register<TweenScale>("TweenScale");
    AddFields(b);
    b.Field("from", &TweenScale::from).Field("to", &TweenScale::to);
}

}  // namespace engine
