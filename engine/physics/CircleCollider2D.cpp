/*
 * Tests a point against the circle in world space, comparing squared distances to avoid a square
 * root.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
    const Transform* t = transform();
    if (t == nullptr) return false;
    const Vector3 centre = t->TransformPoint(Vector3(offset.x, offset.y, 0));
    const Vector3 s = t->lossyScale();
    // fabs lets a mirrored axis count by its magnitude: scale (2, -3) turns radius 0.5 into 1.5.
    const float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
    const float dx = world.x - centre.x, dy = world.y - centre.y;
    return dx * dx + dy * dy <= r * r;
}

}  // namespace engine
