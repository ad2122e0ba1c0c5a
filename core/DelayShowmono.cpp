#include "core/DelayShowmono.h"

#include "engine/core/Transform.h"

engine::GameObject* DelayShowmono::Target() {
    if (!obj && !objPath.empty()) {
        if (engine::Transform* t = transform()->Find(objPath)) obj = t->gameObject();
    }
    return obj.get();
}

void DelayShowmono::OnEnable() {
    if (engine::GameObject* target = Target()) target->SetActive(false);
    Invoke("Show", WaitTime);
}

void DelayShowmono::Show() {
    if (engine::GameObject* target = Target()) target->SetActive(true);
}
