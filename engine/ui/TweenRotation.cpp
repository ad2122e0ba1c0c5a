/*
 * Turns an object by interpolating its local Euler angles, with Begin starting from the present
 * ones.
 */
#include "engine/ui/TweenRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// Angles are blended as plain numbers, not along the shortest turn: from 350 to 10 degrees the
// halfway value is 180, not 0.
void TweenRotation::OnUpdate(float v, bool) {
    transform()->SetLocalEulerAngles(Vector3::Lerp(from, to, v));
}

TweenRotation* TweenRotation::Begin(GameObject* go, float seconds, Vector3 euler) {
    auto* t = UITweener::BeginOn<TweenRotation>(go, seconds);
    // No tween could be had for this object, so callers must expect null.
    if (!t) return nullptr;
    t->from = go->transform()->localEulerAngles();
    t->to = euler;
    t->ResetToBeginning();
    t->PlayForward();
    return t;
}

void TweenRotation::RegisterComponent() {
    auto b = ComponentRegistry::Instance().Register<TweenRotation>("TweenRotation");
    AddFields(b);
    b.Field("from", &TweenRotation::from).Field("to", &TweenRotation::to);
}

}  // namespace engine
