#include "ui/SurvivorGear.h"

#include <string>

#include "core/Seam.h"
#include "engine/core/Log.h"
#include "world/EquipItem.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/ShelterViews.h"

namespace {

// The actor shows item `itemId` (0: nothing) in slot 1 (helmet) or 2 (weapon).
void Dress(int heroId, int slot, int itemId) {
    if (slot == 1) {
        Seam<ShelterViews>::Get().HeroSetHelmet(heroId, itemId);
    } else {
        Seam<ShelterViews>::Get().HeroSetEquip(heroId, itemId);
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
    const int& worn = slot == 1 ? hero->EquipID1 : hero->EquipID2;
    if (worn == 0) return false;
    run.WearOffEquip(heroId, slot);
    if (worn != 0) return false;  // nothing came off; logged by the run
    Dress(heroId, slot, 0);
    return true;
}
