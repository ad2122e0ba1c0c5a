#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/ProcessInstance.h"
#include "engine/core/GameObject.h"
#include "ui/UILogicBase.h"

// The task choice of a stocked map point: its name, danger and known stock, and the three expedition
// tasks (scout, search, recruit). A choice that looks pointless asks first; the team selection opens
// above it and closes it when a team leaves.
class ChoiceTaskUI : public UILogicBase {
public:
    static ChoiceTaskUI& Instance() {
        return ProcessInstance<ChoiceTaskUI>::Get([] { return new ChoiceTaskUI(); });
    }

    // Widget paths below the panel.
    static constexpr const char* kBg = "bg";
    static constexpr const char* kClose = "close";
    static constexpr const char* kCancel = "ButtonCancle";
    static constexpr const char* kCancelLabel = "ButtonCancle/Label";
    static constexpr const char* kHeading = "info/Label";
    static constexpr const char* kTipHeading = "Sprite/Label";
    static constexpr const char* kTitle = "tip/title";
    static constexpr const char* kDangerSprite = "tip/1/type";
    static constexpr const char* kDangerWord = "tip/1/type/Label";
    static constexpr const char* kDangerHeading = "tip/1/Label1";
    static constexpr const char* kStock = "tip/2/info";
    static constexpr const char* kNoInfo = "tip/2/noinfo";
    static constexpr const char* kInfoHeading = "tip/2/Label1";

    // The confirmations, shown as they stand in every language.
    static constexpr const char* kAskScoutAgain = "该地区已侦查，是否继续前往侦查？";
    static constexpr const char* kAskRecruitEmpty = "该地区已无人员，是否继续前往招募？";
    static constexpr const char* kAskSearchEmpty = "该地区已无物资，是否继续前往搜寻？";

    // The map point, and the task chosen last (1 scout, 2 search, 3 recruit).
    int sceneID = 0;
    int lastTaskID = 1;

    void Open(int _sceneID);
    // {point id}, as the day map passes it.
    void OpenWith(const std::vector<std::any>& args) override;
    void Awake(UIBehaviourBase* uibase) override;
    void TaskClick(engine::GameObject* obj);
    void MessageBack(bool bconf);
    void Close(engine::GameObject* obj);

private:
    ChoiceTaskUI() = default;
};
