/*
 * Holds skills in a list whose order decides which ready one is offered first; lookups scan it
 * from the front. AddAcitveSkill looks the id up before appending, so it never adds a second skill
 * under the same id. Skills are shared pointers, so one removed from the list lives on while
 * someone else holds it.
 */
#include "world/SkillBagManager.h"

#include <algorithm>

SkillBagManager::SkillBagManager(engine::Ref<Unit> unit) : player(std::move(unit)) {}

void SkillBagManager::Update(float time) {
    for (const auto& skill : ActiveSkillList) skill->Update(time);
}

// A skill added with a positive cooldown starts with all of it still to run, so it is not offered
// at once.
std::shared_ptr<Skill> SkillBagManager::GetACanUseSkill() const {
    for (const auto& skill : ActiveSkillList)
        if (skill->currentCDTime <= 0) return skill;
    return nullptr;
}

std::shared_ptr<Skill> SkillBagManager::AddAcitveSkill(int32_t skillid, float cd) {
    if (auto held = GetSkillByID(skillid)) return held;
    auto skill = std::make_shared<Skill>(skillid, cd);
    ActiveSkillList.push_back(skill);
    return skill;
}

std::shared_ptr<Skill> SkillBagManager::GetSkillByID(int32_t id) const {
    for (const auto& skill : ActiveSkillList)
        if (skill->SkillID == id) return skill;
    return nullptr;
}

// A negative change can push the time left below 0; the skill then counts as ready, and the next
// Update brings it back to 0.
void SkillBagManager::ChangeActiveSkillCD(float change) {
    for (const auto& skill : ActiveSkillList)
        if (skill->CDMaxTime > 0) skill->currentCDTime += change;
}

void SkillBagManager::RemonveSkill(int32_t id) {
    auto it = std::find_if(ActiveSkillList.begin(), ActiveSkillList.end(),
                           [id](const std::shared_ptr<Skill>& s) { return s->SkillID == id; });
    if (it != ActiveSkillList.end()) ActiveSkillList.erase(it);
}
