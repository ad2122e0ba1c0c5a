/*
 * Serves the shelter calls by passing them to the house and hero managers, the survivor picker and
 * the game camera. It keeps no state of its own: each manager is fetched when needed.
 */
#include "flow/ShelterSceneManagers.h"

#include "core/ProcessInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "scene/CameraMove.h"
#include "scene/GameCamera.h"
#include "scene/HeroManager.h"
#include "scene/HouseManager.h"
#include "scene/SurvivorPicker.h"

ShelterSceneManagers& ShelterSceneManagers::Instance() {
    return ProcessInstance<ShelterSceneManagers>::Get([] { return new ShelterSceneManagers(); });
}

void ShelterSceneManagers::BuildShelter() {
    // Both managers are initialised before either creates anything, and the houses exist before
    // the heroes are created.
    HouseManager::Instance().Init();
    HeroManager::Instance().Init();
    HouseManager::Instance().CreatHouse();
    HeroManager::Instance().CreateHeros();
}

void ShelterSceneManagers::CleanShelter() {
    HouseManager::Instance().Clean();
    HeroManager::Instance().Clear();
}

void ShelterSceneManagers::UpdateShelter() {
    HouseManager::Instance().Update();
    HeroManager::Instance().Update();
}

int ShelterSceneManagers::PickSurvivor(float x, float y) { return SurvivorPicker::Pick(x, y); }

void ShelterSceneManagers::AddCameraMove(engine::GameObject& target) {
    // A target that already has the controller is left alone, so repeated calls do not stack a
    // second one.
    if (target.GetComponent<CameraMove>() == nullptr) target.AddComponent<CameraMove>();
}

void ShelterSceneManagers::AimCamera(engine::GameObject& target, float distance, bool immediate) {
    GameCamera* camera = GameCamera::Instance.get();
    // Tested before either setter, so without a camera neither the distance nor the target
    // changes.
    if (camera == nullptr) {
        engine::Log::Error("ShelterSceneManagers.AimCamera: no game camera");
        return;
    }
    camera->SetDistance(distance);
    camera->SetTarget(target.transform(), immediate);
}
