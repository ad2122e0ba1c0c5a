#pragma once

#include "engine/core/MonoBehaviour.h"

// Keeps its object turned as the game camera is turned, after every frame's updates.
class LookAtCamera : public engine::MonoBehaviour {
public:
    void LateUpdate() override;

    static void RegisterComponent();
};
