#pragma once

#include <memory>
#include <string>

namespace engine {

class GameObject;
class Object;
class Transform;

// Destroys the object at the end of the frame, or at the end of the first frame at least `delay` seconds of
// scaled time later. Destroying a game object destroys its children and components; destroying a
// transform is refused (destroy its game object).
void Destroy(Object* object, float delay = 0);

// Base of everything the engine owns (game objects and components). Objects are created and freed by the
// engine only; game code keeps Ref<T> handles, which read as absent once the object is destroyed.
class Object {
public:
    // Shared with every Ref to this object; cleared when the object is destroyed.
    struct Life {
        bool alive = true;
    };

    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const = 0;
    int GetInstanceID() const { return id_; }
    // False once destroyed (the memory itself is freed at the end of the frame).
    bool alive() const { return life_->alive; }
    // Destroy was called without a delay and the end of the frame has not come yet (an object whose
    // destruction waits out a delay is not pending until then).
    bool pendingDestroy() const { return pendingDestroy_; }
    const std::shared_ptr<Life>& life() const { return life_; }

protected:
    Object();

private:
    friend class Engine;
    friend void Destroy(Object* object, float delay);
    int id_;
    bool pendingDestroy_ = false;
    bool destroying_ = false;  // its OnDisable/OnDestroy are running
    std::shared_ptr<Life> life_;
};

// Runs OnDisable/OnDestroy and detaches at once; handles read absent at once, memory is freed at the end
// of the frame.
void DestroyImmediate(Object* object);
// The root object of `go` survives level loads.
void DontDestroyOnLoad(GameObject* go);
// A deep copy of the template (children, layers, active flags, transforms, components with their field
// values). The copy is live: Awake/OnEnable run for its active components before this returns.
GameObject* Instantiate(const GameObject& tmpl, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& tmpl, Transform* parent, bool worldPositionStays);

}  // namespace engine
