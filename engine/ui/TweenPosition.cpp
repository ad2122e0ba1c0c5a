/*
 * Moves an object along the straight line between two points, in local or world space. Begin and
 * OnUpdate both follow worldSpace, so the start is read in the space that is later written.
 */
#include "engine/ui/TweenPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// The flag is read on every update; changing it midway makes the same from and to count in the
// other space.
void TweenPosition::OnUpdate(float v, bool) {
    Vector3 p = Vector3::Lerp(from, to, v);
    if (worldSpace) {
        transform()->SetPosition(p);
    } else {
        transform()->SetLocalPosition(p);
    }
}

TweenPosition* TweenPosition::Begin(GameObject* go, float seconds, Vector3 pos) {
    auto* t = UITweener::BeginOn<TweenPosition>(go, seconds);
    if (!t) return nullptr;
    // `pos` is taken in this same space, which is local unless the component has worldSpace set.
    t->from = t->worldSpace ? go->transform()->position() : go->transform()->localPosition();
    t->to = pos;
    t->ResetToBeginning();
    t->PlayForward();
    return t;
}

void TweenPosition::RegisterComponent() {
    auto b = ComponentRegistry::Instance().Register<TweenPosition>("TweenPosition");
    AddFields(b);
    b.Field("from", &TweenPosition::from)
        .Field("to", &TweenPosition::to)
        .Field("worldSpace", &TweenPosition::worldSpace);
}

}  // namespace engine
