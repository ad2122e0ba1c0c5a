/*
 * Cycles through a list of objects, showing one at a time. Awake turns the layout's paths into
 * references and hides the objects; an empty list or a path that finds nothing destroys this
 * object instead. Update counts lTime down and switches at zero.
 */
#include "ui/UIBlinkMono.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void UIBlinkMono::Awake() {
    for (const std::string& path : objPaths) {
        engine::Transform* t = transform()->Find(path);
        objList.emplace_back(t != nullptr ? t->gameObject() : nullptr);
    }
    if (objList.empty()) {
        engine::Destroy(gameObject());
        return;
    }
    for (const auto& obj : objList) {
        if (obj.get() == nullptr) {
            engine::Destroy(gameObject());
            return;
        }
        obj->SetActive(false);
    }
}

void UIBlinkMono::Update() {
    if (objList.empty()) return;
    lTime -= engine::Time::deltaTime();
    if (lTime > 0) return;
    lTime = changeTime;
    if (engine::GameObject* shown = objList[static_cast<std::size_t>(index)].get()) shown->SetActive(false);
    // The index moves before anything is shown, so with three objects and the default index the
    // order is 1, 2, 0.
    index = (index + 1) % static_cast<int>(objList.size());
    if (engine::GameObject* next = objList[static_cast<std::size_t>(index)].get()) next->SetActive(true);
}

void UIBlinkMono::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<UIBlinkMono>("UIBlinkMono")
        .Field("objList", &UIBlinkMono::objPaths)
        .Field("changeTime", &UIBlinkMono::changeTime);
}
