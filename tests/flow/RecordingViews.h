#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Seam.h"
#include "engine/core/GameObject.h"
#include "flow/ShelterScene.h"
#include "flow/StepScreens.h"

// Stands in for the screens and the shelter scene that the steps call and that are not built yet:
// records each call in one list and installs itself for as long as it lives.
class RecordingViews : public StepScreens, public ShelterScene {
public:
    RecordingViews() {
        Seam<StepScreens>::Set(this);
        Seam<ShelterScene>::Set(this);
    }
    ~RecordingViews() override {
        if (&Seam<StepScreens>::Get() == this) Seam<StepScreens>::Set(nullptr);
        if (&Seam<ShelterScene>::Get() == this) Seam<ShelterScene>::Set(nullptr);
    }
    RecordingViews(const RecordingViews&) = delete;
    RecordingViews& operator=(const RecordingViews&) = delete;

    void OpenLoginUI() override { calls.push_back("LoginUI"); }
    void OpenStartGameUI() override { calls.push_back("StartGameUI"); }
    void OpenHeroInfoUI(int heroId) override { calls.push_back("HeroInfoUI " + std::to_string(heroId)); }

    void BuildShelter() override { calls.push_back("build shelter"); }
    void CleanShelter() override { calls.push_back("clean shelter"); }
    void UpdateShelter() override {
        ++shelterUpdates;
        if (throwOnUpdate) {
            throwOnUpdate = false;
            throw std::runtime_error("shelter failed");
        }
        if (throwOddOnUpdate) {
            throwOddOnUpdate = false;
            throw 42;  // something that is not a std::exception
        }
    }
    int PickSurvivor(float, float) override { return survivorUnderPointer; }
    void AddCameraMove(engine::GameObject& target) override {
        calls.push_back("camera move " + target.name());
    }
    void AimCamera(engine::GameObject& target, float distance, bool immediate) override {
        aimedAt.push_back(&target);
        calls.push_back("aim " + target.name() + " " + std::to_string(static_cast<int>(distance)) +
                        (immediate ? " now" : ""));
    }

    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }

    std::vector<std::string> calls;
    std::vector<engine::GameObject*> aimedAt;
    int shelterUpdates = 0;
    int survivorUnderPointer = -1;
    // The next shelter update throws.
    bool throwOnUpdate = false;
    bool throwOddOnUpdate = false;
};
