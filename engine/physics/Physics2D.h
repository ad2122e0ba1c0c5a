#pragma once

#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/CameraProjection.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Physics2D {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    // Every collider under the screen point whose layer is in the mask and that lies in front of the
    // camera no farther than maxDistance, nearest first (ties keep scene order).
    static std::vector<RaycastHit2D> Raycast(const CameraProjection& camera, Vector2 screenPoint,
                                             int layerMask = LayerMask::kAll, float maxDistance = kUnlimited);
    // The nearest of those; an empty hit (no collider) when none.
    static RaycastHit2D RaycastNearest(const CameraProjection& camera, Vector2 screenPoint,
                                       int layerMask = LayerMask::kAll, float maxDistance = kUnlimited);
    // Colliders containing the world point, in scene order.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 world, int layerMask = LayerMask::kAll);
    // Registers the collider types with the component registry.
    static void RegisterComponents();
};

}  // namespace engine
