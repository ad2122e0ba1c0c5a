/*
 * Adds to the base cooldown a direct test for readiness, true once the time left is 0 or has been
 * shifted below it.
 */
#pragma once

#include "world/SkillBase.h"

// An actor's active skill.
class Skill : public SkillBase {
public:
    using SkillBase::SkillBase;

    void Update(float time) override;
    bool IsCanUse() const { return currentCDTime <= 0; }
};
