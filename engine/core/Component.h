#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

// Base of everything attached to a game object. The engine calls the life-cycle hooks in the order
// described in Engine.h; a hook that throws is logged and the frame goes on.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // The object's name.
    const std::string& name() const override;
    // Behaviours can be switched off; other components are always enabled.
    bool enabled() const { return enabled_; }
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Life cycle. Awake and OnEnable run inside AddComponent when the object is active (else when it is
    // first activated); Start runs once before the first Update, never inside AddComponent.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnLevelWasLoaded(int /*buildIndex*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Runs the routine now up to its first wait and then frame after frame. Routines stop when the
    // component is destroyed or its object is deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& routine);
    void StopAllCoroutines();

    // Delayed calls after `seconds` of scaled time. By name: the method registered for this component's
    // type in the ComponentRegistry (an unknown name is logged when the call falls due). They keep running
    // while the object is inactive and stop when the component is destroyed.
    void Invoke(const std::string& method, float seconds);
    void Invoke(const std::string& name, std::function<void()> call, float seconds);
    // Unnamed: only CancelInvoke() without a name cancels it.
    void Invoke(std::function<void()> call, float seconds) {
        Invoke(std::string(), std::move(call), seconds);
    }
    void InvokeRepeating(const std::string& method, float seconds, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

    // Type bookkeeping for creating components by type (Instantiate of types never registered by name).
    template <class T>
    static void RememberType();

protected:
    Component();
    bool enabled_ = true;
    // Switches enabled with OnEnable/OnDisable when the object is active (used by Behaviour).
    void SetEnabledState(bool enabled);

private:
    friend class GameObject;
    friend class Engine;
    friend class Transform;
    friend GameObject* Instantiate(const GameObject&, Transform*, bool);
    static void RememberFactory(std::type_index type, const char* typeName, Component* (*make)());

    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and no OnDisable since
};

}  // namespace engine

namespace engine {

template <class T>
void Component::RememberType() {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        RememberFactory(std::type_index(typeid(T)), typeid(T).name(), []() -> Component* { return new T(); });
    }
}

}  // namespace engine

// GameObject completes Component's templates.
#include "engine/core/GameObject.h"
