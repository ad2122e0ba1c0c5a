/*
 * Default bodies that log an error naming the call and return normally, so a caller carries on
 * without a shelter.
 */
#include "flow/ShelterScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

void NotInstalled(const std::string& call) {
    engine::Log::Error("ShelterScene." + call + ": no shelter scene installed");
}

}  // namespace

void ShelterScene::BuildShelter() {
    NotInstalled("BuildShelter");
}
void ShelterScene::CleanShelter() {
    NotInstalled("CleanShelter");
}
void ShelterScene::UpdateShelter() {
    // The flag is never cleared, so 60 calls on one object give one error, not 60.
    if (updateReported_) return;
    updateReported_ = true;
    NotInstalled("UpdateShelter (reported once, called every frame)");
}
int ShelterScene::PickSurvivor(float, float) {
    NotInstalled("PickSurvivor");
    // Reads as a miss to the caller, the same as a ray that hits nobody.
    return -1;
}
void ShelterScene::AddCameraMove(engine::GameObject& target) {
    NotInstalled("AddCameraMove " + target.name());
}
void ShelterScene::AimCamera(engine::GameObject& target, float, bool) {
    NotInstalled("AimCamera " + target.name());
}
