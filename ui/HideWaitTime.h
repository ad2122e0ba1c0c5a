#pragma once

#include "engine/core/MonoBehaviour.h"

// Hides its widget WaitTime seconds after each time it is shown.
class HideWaitTime : public engine::MonoBehaviour {
public:
    float WaitTime = 3;

    void OnEnable() override;
    void Update() override;
    void Hide();

private:
    float enableTime = 0;
};
