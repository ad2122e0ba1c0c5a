#pragma once

#include "engine/core/MonoBehaviour.h"

// The root object's analytics component. This build has no analytics service: it logs that on Awake.
class AnalyticsMono : public engine::MonoBehaviour {
public:
    void Awake() override;
};
