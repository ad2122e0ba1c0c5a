#pragma once

#include "core/ProcessInstance.h"
#include "ui/UILogicBase.h"

namespace engine {
class GameObject;
}

// The lost run: one text; a tap fades back to the title with the run cleared.
class GameOverUI : public UILogicBase {
public:
    static GameOverUI& Instance() {
        return ProcessInstance<GameOverUI>::Get([] { return new GameOverUI(); });
    }

    static constexpr const char* kLabel = "Label";

    void Open();
    void Awake(UIBehaviourBase* uibase) override;
    void End(engine::GameObject* obj);

private:
    GameOverUI() = default;
};
