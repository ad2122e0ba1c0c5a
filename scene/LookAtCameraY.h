#pragma once

#include "engine/core/MonoBehaviour.h"

// Turns its object about the vertical axis only, as the game camera is turned; its own x and z
// angles stay.
class LookAtCameraY : public engine::MonoBehaviour {
public:
    void LateUpdate() override;

    static void RegisterComponent();
};
