#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "scene/Unit.h"

class HeroData;
namespace engine {
class Animator;
class CharacterRig;
class CharacterDrawOrder;
}  // namespace engine

// A survivor's actor in the shelter: dressed on the character rig from its record, it wanders,
// rides the elevator, works at its room's places or roams its room while on duty.
class Hero : public Unit {
public:
    static constexpr float kWorkLift = 15;  // height above the floor at a work place

    explicit Hero(std::shared_ptr<HeroData> _herodata);

    void LoadInstanceResrouces(ResourceLoadFinish callback, std::shared_ptr<void> param) override;
    void Instance() override;
    void setLifeState(ELifeState p_state) override;

    void InitAvatar();
    void SetEquip(int id);
    void SetEquipinfo(int id);
    void SetHelmet(int id);
    void SetLayerNormal();
    void SetLayerWork();
    void Update();
    void UpdateAI();
    // Shown again where it stands after being away: idle, with no walk or ride left from before.
    void ShowAgain();
    // Back home at pos: shown there idle for idleTime, off any work place it was lifted onto.
    void ComeHome(engine::Vector3 pos, float idleTime);

    std::string modelstr = "Hero_modelpkg";
    engine::Ref<engine::CharacterRig> Character;
    std::shared_ptr<HeroData> herodata;
    int gotoFloor = -1;
    float diantiCDTime = 0;
    bool BShow = true;
    int lastSetYHouseID = 0;
    bool bWorkLayer = false;
    float IdleTime = 0;
    engine::Ref<engine::GameObject> QipaoObj;

    // Stops a walk where the survivor is and stands him idle, as a portrait shows him.
    void StandForPortrait();

private:
    void SetAnimatorBool(const std::string& name, bool value);
    void WalkTo(engine::Vector3 target);
    void ApplyOrder(int offset, int group);
    void ShowHeart();
    // Walks to this floor's elevator segment and rides to `floor` when there.
    void GoToFloor(int floor);

    engine::Ref<engine::Animator> animator_;
    bool heartRequested_ = false;
};
