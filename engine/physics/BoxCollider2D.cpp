/*
 * Tests a point against the box in the object's local space, so rotation and scale are covered by
 * the inverse transform.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    const Transform* t = transform();
    if (t == nullptr) return false;
    const Vector3 local = t->InverseTransformPoint(Vector3(world.x, world.y, t->position().z));
    // size is the full extent: width 1 reaches 0.5 either side of offset.
    return std::fabs(local.x - offset.x) <= size.x / 2 && std::fabs(local.y - offset.y) <= size.y / 2;
}

}  // namespace engine
