#pragma once

class Trap;

// What the world rules ask of the shelter's scene actors (survivors and trap views). The flow layer
// installs the implementation (Seam<ShelterViews>); until then each call logs an error naming itself.
class ShelterViews {
public:
    virtual ~ShelterViews() = default;

    // HeroManager.AddAHero(id)
    virtual void HeroManagerAddAHero(int id);
    // HeroManager.RemoveHero(id)
    virtual void HeroManagerRemoveHero(int id);
    // HeroManager.GetHeroByID(id): root object deactivated and BShow false, when the actor exists.
    virtual void HeroManagerHideHero(int id);
    // House.XiaohuiConfimBack(true) on HouseManager.GetHouse(id): the room's view shows its demolition.
    virtual void HouseXiaohuiConfimBack(int houseId);
    // A trap view is made: its model is requested and placed under the shelter's room parent.
    virtual void TrapShow(const Trap& trap);
    // A trap view's scene object is destroyed.
    virtual void TrapDestroy(const Trap& trap);
};
