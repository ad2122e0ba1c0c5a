#pragma once

#include "engine/core/MonoBehaviour.h"

// A shake that layouts may carry; shaking moves nothing.
class UIShakeMono : public engine::MonoBehaviour {
public:
    float ShakeTime = 10;
    float shakex = 0.5f;
    float shakey = 0.5f;

    void Shake(float fTime, float vAmount_x, float vAmount_y, float vAmount_z);

    static void RegisterComponent();
};
