#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "world/Skill.h"

class Unit;

// An actor's active skills, in the order added.
class SkillBagManager {
public:
    explicit SkillBagManager(engine::Ref<Unit> unit);

    std::vector<std::shared_ptr<Skill>> ActiveSkillList;
    engine::Ref<Unit> player;

    void Update(float time);
    std::vector<std::shared_ptr<Skill>>& GetSkillList() { return ActiveSkillList; }
    // The first ready skill, or nullptr.
    std::shared_ptr<Skill> GetACanUseSkill() const;
    // The skill already held under that id (its cooldown untouched), else a new one appended.
    std::shared_ptr<Skill> AddAcitveSkill(int32_t skillid, float cd);
    std::shared_ptr<Skill> GetSkillByID(int32_t id) const;
    // Shifts the cooldown left of every skill that has a cooldown; unbounded.
    void ChangeActiveSkillCD(float change);
    void RemonveSkill(int32_t id);
    void CleanSkill() { ActiveSkillList.clear(); }
};
