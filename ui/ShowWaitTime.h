#pragma once

#include "engine/core/MonoBehaviour.h"

// Keeps its widget hidden for WaitTime seconds after it is first shown.
class ShowWaitTime : public engine::MonoBehaviour {
public:
    float WaitTime = 1;

    void Awake() override;
    void Show();
};
