/*
 * Finds an object's listener or adds one, so repeated calls for one object share the same
 * handlers.
 */
#include "engine/ui/UIEventListener.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

UIEventListener* UIEventListener::Get(GameObject* go) {
    // Dead objects give nullptr too, so test the result before assigning handlers.
    if (go == nullptr || !go->alive()) return nullptr;
    if (auto* l = go->GetComponent<UIEventListener>()) return l;
    return go->AddComponent<UIEventListener>();
}

void UIEventListener::RegisterComponent() {
    ComponentRegistry::Instance().Register<UIEventListener>("UIEventListener");
}

}  // namespace engine
