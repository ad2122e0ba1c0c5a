#pragma once

#include "core/ProcessInstance.h"
#include "ui/UILogicBase.h"

namespace engine {
class GameObject;
}

// The ending after the final rescue: four pages advanced by taps, a counted tap at most every 3 s
// (the first from 4 s), then the run is cleared and the title returns.
class EndMovieUI : public UILogicBase {
public:
    static EndMovieUI& Instance() {
        return ProcessInstance<EndMovieUI>::Get([] { return new EndMovieUI(); });
    }

    static constexpr const char* kBg = "bg";
    static constexpr int kSteps = 8;

    void Open();
    void Awake(UIBehaviourBase* uibase) override;
    void NextMovie(engine::GameObject* obj);

    int movieindex = 0;
    float lastTime = 0;

private:
    EndMovieUI() = default;
};
