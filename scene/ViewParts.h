#pragma once

#include <functional>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Lookups of a model's driven children that log what is missing, naming the model and the path.
class ViewParts {
public:
    // The child at path below root (inactive ones too), or nullptr after logging.
    static engine::Transform* Child(engine::GameObject* root, std::string_view path);
    // Component T on the child at path, or nullptr after logging.
    template <class T>
    static T* Part(engine::GameObject* root, std::string_view path);
    // Shows or hides the child at path.
    static void Show(engine::GameObject* root, std::string_view path, bool shown);

    // Runs call after seconds of scaled time on a clock carried by owner: it dies with the object.
    static void After(engine::GameObject* owner, float seconds, std::function<void()> call);

private:
    static void Missing(engine::GameObject* root, std::string_view path, std::string_view what);
};

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

template <class T>
T* ViewParts::Part(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = Child(root, path);
    if (t == nullptr) return nullptr;
    T* part = t->gameObject()->GetComponent<T>();
    if (part == nullptr) Missing(root, path, typeid(T).name());
    return part;
}
