#pragma once

#include "engine/core/MonoBehaviour.h"

// The root object's rewarded videos component. This build has no rewarded videos service: it logs that on
// Awake.
class RewardedAdManager : public engine::MonoBehaviour {
public:
    void Awake() override;
};
