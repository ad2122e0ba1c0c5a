/*
 * Finds children by path and turns a failed lookup into an error log plus a null result, so Show
 * simply does nothing for a missing child.
 */
#include "scene/ViewParts.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"

engine::Transform* ViewParts::Child(engine::GameObject* root, std::string_view path) {
    // A null root returns without a log, because Missing needs the root's name for its message.
    if (root == nullptr) return nullptr;
    engine::Transform* t = root->transform()->Find(path);
    if (t == nullptr) Missing(root, path, "child");
    return t;
}

void ViewParts::Show(engine::GameObject* root, std::string_view path, bool shown) {
    if (engine::Transform* t = Child(root, path)) t->gameObject()->SetActive(shown);
}

void ViewParts::Missing(engine::GameObject* root, std::string_view path, std::string_view what) {
    engine::Log::Error("model " + root->name() + " has no " + std::string(what) + " at " + std::string(path));
}

void ViewParts::After(engine::GameObject* owner, float seconds, std::function<void()> call) {
    if (owner == nullptr) return;
    auto* clock = owner->GetComponent<engine::MonoBehaviour>();
    // The first component found serves as the clock; one is added only if the owner has none.
    if (clock == nullptr) clock = owner->AddComponent<engine::MonoBehaviour>();
    clock->Invoke(std::move(call), seconds);
}
