/*
 * Runs a cooldown from CDMaxTime down to 0 and derives the progress share and the label from the
 * time left.
 */
#include "world/SkillBase.h"

#include <algorithm>

#include "world/CooldownText.h"

// A cooldown of 0 becomes 0.1, while a negative one is kept and makes the skill ready from the
// start.
SkillBase::SkillBase(int32_t skillID, float cd) : CDMaxTime(cd == 0 ? 0.1f : cd), SkillID(skillID) {
    currentCDTime = CDMaxTime;
}

void SkillBase::Update(float time) {
    currentCDTime = std::max(0.0f, currentCDTime - time);
}

float SkillBase::GetProgress() const {
    // Guards the division, since CDMaxTime is a public field and may be 0 or negative.
    return CDMaxTime <= 0 ? 0.0f : currentCDTime / CDMaxTime;
}

std::string SkillBase::GetCDLabel() const {
    const int n = CooldownText::WholeSeconds(currentCDTime);
    return n < 1 ? std::string() : std::to_string(n) + "s";
}
