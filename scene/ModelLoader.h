#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The views' way to their models: a request to the resource manager whose callback runs only while
// the requester is alive, and the copy of a delivered model.
class ModelLoader {
public:
    // Requests name; loaded runs on delivery (a model missing from the store never calls back).
    static void Request(const std::string& name, std::function<void()> loaded);
    // A copy of the delivered model under parent at the origin, scale 1, with the parent's layer on it
    // and its children; nullptr after logging "Instance monstre failed! Asset is null!" when the
    // resource manager has no object for the name.
    static engine::GameObject* Create(const std::string& name, engine::Transform* parent);
    // The same without the error: nullptr when the name has no delivered object.
    static engine::GameObject* TryCreate(const std::string& name, engine::Transform* parent);
};
