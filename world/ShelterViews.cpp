/*
 * Fallback bodies for the shelter view calls: each changes nothing in the scene and logs its own
 * name, with the id or trap model it was given, through NotInstalled.
 */
#include "world/ShelterViews.h"

#include <string>

#include "engine/core/Log.h"
#include "world/Trap.h"

namespace {

void NotInstalled(const std::string& call) {
    engine::Log::Error("ShelterViews." + call + ": no shelter view installed");
}

}  // namespace

void ShelterViews::HeroManagerAddAHero(int id) {
    NotInstalled("HeroManagerAddAHero " + std::to_string(id));
}
void ShelterViews::HeroManagerRemoveHero(int id) {
    NotInstalled("HeroManagerRemoveHero " + std::to_string(id));
}
void ShelterViews::HeroManagerHideHero(int id) {
    NotInstalled("HeroManagerHideHero " + std::to_string(id));
}
void ShelterViews::HouseXiaohuiConfimBack(int houseId) {
    NotInstalled("HouseXiaohuiConfimBack " + std::to_string(houseId));
}
// The Trap constructor fills in the model before it makes this call, so the message can name it.
void ShelterViews::TrapShow(const Trap& trap) {
    NotInstalled("TrapShow " + trap.model);
}
void ShelterViews::TrapDestroy(const Trap& trap) {
    NotInstalled("TrapDestroy " + trap.model);
}
