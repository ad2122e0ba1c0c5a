/*
 * Advances the cooldown by handing the elapsed time to SkillBase::Update, which stops at 0.
 */
#include "world/Skill.h"

void Skill::Update(float time) {
    SkillBase::Update(time);
}
