#pragma once

#include "core/ProcessInstance.h"
#include "ui/UILogicBase.h"

namespace engine {
class GameObject;
}

// The day phase's help: four tabs of fixed pages, relabelled for the other languages and, in
// English, rearranged so the longer texts fit.
class HelpUI : public UILogicBase {
public:
    static HelpUI& Instance() {
        return ProcessInstance<HelpUI>::Get([] { return new HelpUI(); });
    }

    static constexpr const char* kBg = "bg";
    static constexpr const char* kClose = "close";
    static constexpr const char* kTabs = "btn/";
    static constexpr const char* kPages[4] = {"heroinfo", "house", "task", "ziyuan"};

    void Open();
    void Awake(UIBehaviourBase* uibase) override;
    void tabClick(engine::GameObject* obj);
    void Close(engine::GameObject* obj);

private:
    HelpUI() = default;
};
