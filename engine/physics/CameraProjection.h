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
    // Width over height of what it shows; 0: the screen's own. Another aspect stretches the view
    // across (a camera filming a wide view into a square texture).
    float aspect = 0;

    float unitsPerPixel() const { return screenSize.y > 0 ? 2 * orthographicSize / screenSize.y : 0; }
    float unitsPerPixelAcross() const {
        if (aspect <= 0 || screenSize.x <= 0) return unitsPerPixel();
        return 2 * orthographicSize * aspect / screenSize.x;
    }
    // z of the result is the camera's z.
    Vector3 ScreenToWorldPoint(Vector2 screen) const {
        const float k = unitsPerPixel();
        return {position.x + (screen.x - screenSize.x / 2) * unitsPerPixelAcross(),
                position.y + (screen.y - screenSize.y / 2) * k, position.z};
    }
    Vector2 WorldToScreenPoint(Vector3 world) const {
        const float k = unitsPerPixel();
        const float kx = unitsPerPixelAcross();
        if (k == 0 || kx == 0) return {0, 0};
        return {(world.x - position.x) / kx + screenSize.x / 2,
                (world.y - position.y) / k + screenSize.y / 2};
    }
};

}  // namespace engine
