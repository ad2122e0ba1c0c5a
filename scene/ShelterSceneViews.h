#pragma once

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/ShelterViews.h"

// The world's calls into the shelter's scene: survivors recruited, dead or leaving go to the walkers'
// roster; each trap's model goes under the shelter node at the trap's place.
class ShelterSceneViews : public ShelterViews {
public:
    static ShelterSceneViews& Instance();

    void HeroManagerAddAHero(int id) override;
    void HeroManagerRemoveHero(int id) override;
    // The actor's root object deactivated and BShow false, when the actor exists.
    void HeroManagerHideHero(int id) override;
    // House.XiaohuiConfimBack(true) on the room's view, when it exists.
    void HouseXiaohuiConfimBack(int houseId) override;
    void TrapShow(const Trap& trap) override;
    void TrapDestroy(const Trap& trap) override;

    // The scene object of a trap's view, once its model has arrived.
    engine::GameObject* TrapObj(const Trap& trap) const;

private:
    // A trap still shown, by its record; its object once loaded.
    std::map<const Trap*, engine::Ref<engine::GameObject>> traps_;
};
