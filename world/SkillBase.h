#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

class Unit;

// A skill's cooldown in seconds (single precision): ready at 0 or less.
class SkillBase {
public:
    SkillBase(int32_t skillID, float cd);
    virtual ~SkillBase() = default;

    engine::Ref<Unit> player;
    float CDMaxTime = 0;
    float currentCDTime = 0;
    int32_t SkillID = 0;
    bool IsHitMust = false;
    bool IsCritMust = false;

    virtual void Update(float time);

    void RefreshCD() { currentCDTime = CDMaxTime; }
    void ClearCD() { currentCDTime = 0; }
    // Unbounded either way.
    void SetCDChange(float f) { currentCDTime += f; }
    bool IsCD() const { return currentCDTime > 0; }
    // The share of the cooldown left: 1 just after a refresh, 0 when ready.
    float GetProgress() const;
    // Whole seconds left, rounded up from a tenth ("2s"); empty below 0.1 s.
    std::string GetCDLabel() const;
};
