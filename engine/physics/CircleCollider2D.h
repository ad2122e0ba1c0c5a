#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// The radius scales with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    bool OverlapPoint(Vector2 world) const override;
};

}  // namespace engine
