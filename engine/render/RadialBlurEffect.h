#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

// Radial blur on a camera object: its switch and strength (the window draws the scene without it).
class RadialBlurEffect : public Behaviour {
public:
    float sampleStrength = 1.0f;
    float sampleDist = 1.0f;

    static void RegisterComponent();
};

}  // namespace engine
