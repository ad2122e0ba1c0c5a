#pragma once

#include "flow/ShelterScene.h"

// The main step's calls into the shelter served by its scene managers and the game camera.
class ShelterSceneManagers : public ShelterScene {
public:
    static ShelterSceneManagers& Instance();

    void BuildShelter() override;
    void CleanShelter() override;
    void UpdateShelter() override;
    int PickSurvivor(float x, float y) override;
    void AddCameraMove(engine::GameObject& target) override;
    void AimCamera(engine::GameObject& target, float distance, bool immediate) override;
};
