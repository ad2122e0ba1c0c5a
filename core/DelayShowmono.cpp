/*
 * Switches a target object off on enabling and on again through a delayed call; both steps find
 * the object through Target.
 */
#include "core/DelayShowmono.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

void DelayShowmono::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<DelayShowmono>("DelayShowmono")
        .Field("WaitTime", &DelayShowmono::WaitTime)
        .Field("obj", &DelayShowmono::objPath)
        .Method("Show", &DelayShowmono::Show);
}

engine::GameObject* DelayShowmono::Target() {
    // A reference already in obj wins over the path. A failed lookup is not remembered, so the
    // next call searches again.
    if (!obj && !objPath.empty()) {
        if (engine::Transform* t = transform()->Find(objPath)) obj = t->gameObject();
    }
    return obj.get();
}

void DelayShowmono::OnEnable() {
    if (engine::GameObject* target = Target()) target->SetActive(false);
    // Scheduled even without a target, since Show looks it up once more.
    Invoke("Show", WaitTime);
}

void DelayShowmono::Show() {
    if (engine::GameObject* target = Target()) target->SetActive(true);
}
