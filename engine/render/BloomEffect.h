#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

// Bloom on a camera object: its switch and settings (the window draws the scene without it).
class BloomEffect : public Behaviour {
public:
    Color colorMix = Color::white();
    float threshold = 0.8f;
    float intensity = 1.0f;
    float blurSize = 1.0f;

    static void RegisterComponent();
};

}  // namespace engine
