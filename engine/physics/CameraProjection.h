#pragma once

#include "engine/core/Math.h"

namespace engine {

// An orthographic camera's mapping between world and screen: the camera sits at `position` looking down
// +z, shows orthographicSize world units from the centre to the top edge, over a screen of screenSize
// pixels (origin bottom-left). The camera component hands one of these to ray casts.
struct CameraProjection {
    Vector3 position{0, 0, -10};
    float orthographicSize = 5;
    Vector2 screenSize{1280, 720};

    float unitsPerPixel() const { return screenSize.y > 0 ? 2 * orthographicSize / screenSize.y : 0; }
    // z of the result is the camera's z.
    Vector3 ScreenToWorldPoint(Vector2 screen) const {
        const float k = unitsPerPixel();
        return {position.x + (screen.x - screenSize.x / 2) * k,
                position.y + (screen.y - screenSize.y / 2) * k, position.z};
    }
    Vector2 WorldToScreenPoint(Vector3 world) const {
        const float k = unitsPerPixel();
        if (k == 0) return {0, 0};
        return {(world.x - position.x) / k + screenSize.x / 2, (world.y - position.y) / k + screenSize.y / 2};
    }
};

}  // namespace engine
