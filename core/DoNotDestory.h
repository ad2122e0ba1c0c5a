#pragma once

#include "engine/core/MonoBehaviour.h"

// Keeps its object across level loads.
class DoNotDestory : public engine::MonoBehaviour {
public:
    void Start() override;
};
