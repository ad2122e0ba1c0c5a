/*
 * A collider shaped as a box, centred on offset, with size as its full width and height.
 */
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};
    bool OverlapPoint(Vector2 world) const override;
};

}  // namespace engine
