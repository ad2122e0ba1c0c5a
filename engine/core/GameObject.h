#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;

// An object of the scene: a name, an own active flag and the effective one, a layer, a transform and an
// ordered list of components. Game objects are either live (in the scene, with life-cycle calls) or
// dormant templates (prefabs kept out of the scene: their components get no calls until instantiated).
class GameObject final : public Object {
public:
    // A new live, active object at the origin, under `parent` (or at the scene root).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // A new dormant template object (prefab building); children made under it are dormant too.
    static GameObject* CreateTemplate(std::string name);
    // From the scene root, active objects only. "a/b/c" walks active children by name; a single name
    // finds the first active object of that name anywhere (depth first, roots in order); a leading '/'
    // anchors the first name at the root.
    static GameObject* Find(std::string_view path);

    ~GameObject() override;

    const std::string& name() const override { return name_; }
    void SetName(std::string name);
    // Names from the root down to this object, joined by '/'.
    const std::string& path() const;
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const;
    // Runs Awake (first time) and OnEnable, or OnDisable, for the components whose effective state
    // changes. Deactivating stops the routines of the affected components.
    void SetActive(bool active);
    Transform* transform() const { return transform_; }
    // A dormant template (or part of one).
    bool isTemplate() const { return dormant_; }
    // Marked by DontDestroyOnLoad (on the root).
    bool survivesLevelLoad() const { return surviveLoad_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
        Component::RememberType<T>();
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // By registered type name; nullptr (logged) when the name is unknown.
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && t->alive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && t->alive()) out.push_back(t);
        return out;
    }
    // This object and its descendants, depth first; inactive objects only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // This object and its ancestors, nearest first.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go != nullptr; go = go->parentObject())
            if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    // Every live component in order, the transform first.
    std::vector<Component*> components() const;

    // Calls the method registered under `method` on every component that has one. False (logged when
    // requireReceiver) when none has it.
    bool SendMessage(std::string_view method, bool requireReceiver = false);

private:
    friend class Engine;
    friend class Transform;
    friend class ObjectTree;
    friend GameObject* Instantiate(const GameObject&, Transform*, bool);
    friend void DontDestroyOnLoad(GameObject*);

    GameObject(std::string name, bool dormant);
    void Attach(std::unique_ptr<Component> component);
    GameObject* parentObject() const;
    // Forgets what `known` marks (a kept path or active state) on this object and everything below
    // it. What is known on an object is known on everything above it, so the walk stops where
    // nothing is.
    void ForgetBelow(bool GameObject::*known);
    void ForgetPath() { ForgetBelow(&GameObject::pathKnown_); }
    // Calls visit(go) depth first while it returns true.
    template <class F>
    bool VisitTree(bool includeInactive, F&& visit) const;
    bool VisitChildren(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

    std::string name_;
    mutable std::string path_;
    mutable bool pathKnown_ = false;
    mutable bool activeInTree_ = false;
    mutable bool activeKnown_ = false;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool dormant_ = false;
    bool surviveLoad_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class F>
bool GameObject::VisitTree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy()) return true;
    if (!visit(*this)) return false;
    return VisitChildren(includeInactive, std::function<bool(const GameObject&)>(std::forward<F>(visit)));
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ != nullptr ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
