#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

// Television noise on a camera object: two switches (an opening look and a running look) and a
// fade. The window draws the scene without it.
class NoiseEffect : public Behaviour {
public:
    bool firstSwitch = true;
    bool secondSwitch = false;
    float fade = 1.0f;
    float grain = 0.5f;

    static void RegisterComponent();
};

}  // namespace engine
