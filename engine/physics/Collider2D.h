#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

// A 2D collider on its object's layer. Shapes are in the object's local units, placed by its transform
// (position, scale and z rotation). Only enabled colliders on active objects are hit.
class Collider2D : public Behaviour {
public:
    Vector2 offset{0, 0};
    // True when the world point (x, y) lies inside (edges count).
    virtual bool OverlapPoint(Vector2 world) const = 0;
};

}  // namespace engine
