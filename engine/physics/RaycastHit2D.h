#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class Transform;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Ref<Transform> transform;
    Vector2 point;
    // Along the ray from the camera (z of the collider's object minus the camera's z).
    float distance = 0;
};

}  // namespace engine
