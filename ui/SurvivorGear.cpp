/*
 * Changes a survivor's gear in two steps: the run's data first, and the actor only after a second
 * look at the data shows that the change took effect. A survivor without an actor still gets the
 * data change, and the call still succeeds.
 */
#include "ui/SurvivorGear.h"

#include <string>

#include "engine/core/Log.h"
#include "scene/Hero.h"
#include "scene/HeroManager.h"
#include "world/EquipItem.h"
#include "world/GameData.h"
#include "world/HeroData.h"

namespace {

// The actor, when it exists, shows item `itemId` (0: nothing) in slot 1 (helmet) or 2 (weapon).
void Dress(int heroId, int slot, int itemId) {
    Hero* hero = HeroManager::Instance().GetHeroByID(heroId);
    if (hero == nullptr) return;
    if (slot == 1) {
        hero->SetHelmet(itemId);
    } else {
        hero->SetEquip(itemId);
    }
}

}  // namespace

std::shared_ptr<EquipItem> SurvivorGear::PutOn(int heroId, int itemId, std::string_view caller) {
    GameData& run = GameData::Instance();
    auto item = run.GetEquipItem(itemId);
    if (!item || (item->type != 1 && item->type != 2)) {
        engine::Log::Error(std::string(caller) + ": no item " + std::to_string(itemId));
        return nullptr;
    }
    run.WearEquip(heroId, itemId);
    auto worn = run.GetWearEquipItem(itemId, heroId);
    if (!worn) return nullptr;  // the wear failed and was logged
    Dress(heroId, item->type, itemId);
    return worn;
}

bool SurvivorGear::TakeOff(int heroId, int slot) {
    GameData& run = GameData::Instance();
    auto hero = run.GetHeroDataByID(heroId);
    if (!hero || (slot != 1 && slot != 2)) return false;
    // Bound by reference because the second test must see what WearOffEquip wrote to the field. A
    // copy would keep the old id and turn a successful removal into false.
    const int& worn = slot == 1 ? hero->EquipID1 : hero->EquipID2;
    if (worn == 0) return false;
    run.WearOffEquip(heroId, slot);
    if (worn != 0) return false;  // nothing came off; logged by the run
    Dress(heroId, slot, 0);
    return true;
}
