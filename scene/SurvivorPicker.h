#pragma once

// The survivor under a screen point, as a tap sees it through the game camera.
class SurvivorPicker {
public:
    static constexpr float kRayLength = 100;

    // The OwnerUID of the nearest actor model on the layer "Life" under the point, within kRayLength
    // of the camera GlobalScripts holds; -1 when none is hit (or there is no such camera, logged).
    static int Pick(float x, float y);
};
