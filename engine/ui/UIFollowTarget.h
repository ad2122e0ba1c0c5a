#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class GameObject;
class Transform;

// Keeps its widget over a world point: each LateUpdate the target's position goes through the
// game camera to the viewport, and back out through the UI camera (the camera that draws this
// object's layer when uiCamera is not set). With disableIfInvisible the children are hidden
// while the point is off screen.
class UIFollowTarget : public Behaviour {
public:
    Ref<Transform> target;
    Ref<Camera> gameCamera;
    Ref<Camera> uiCamera;
    // The head-text object this follower carries (kept for its owner; not moved itself).
    Ref<GameObject> child;
    Vector3 offset;  // added in local units
    bool disableIfInvisible = true;

    bool isVisible() const { return visible_; }
    void UpdatePosition();
    void LateUpdate() override { UpdatePosition(); }

    static void RegisterComponent();

private:
    Camera* ResolveUICamera() const;
    bool visible_ = true;
};

}  // namespace engine
