#pragma once

#include "core/ProcessInstance.h"
#include "ui/UILogicBase.h"

namespace engine {
class GameObject;
}

// The day-one intro: a text and a button; the button fades the intro out while the survivors walk in.
class StartGameUI : public UILogicBase {
public:
    static StartGameUI& Instance() {
        return ProcessInstance<StartGameUI>::Get([] { return new StartGameUI(); });
    }

    static constexpr const char* kLabel = "Label";
    static constexpr const char* kNext = "next";
    static constexpr const char* kNextLabel = "next/Label";

    void Open();
    void Awake(UIBehaviourBase* uibase) override;
    void StartGame(engine::GameObject* obj);

private:
    StartGameUI() = default;
    bool started_ = false;
};
