/*
 * Shows what is known of one map point and routes the chosen task to SetTeamUI, either directly or
 * after a confirmation. Open stores sceneID before the panel is created, because Awake and
 * TaskClick look the point up by it. TaskClick keeps the task in lastTaskID, from which
 * MessageBack picks it up after a yes. This panel is not closed when the team selection opens.
 */
#include "screens/ChoiceTaskUI.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISprite.h"
#include "screens/DangerClass.h"
#include "screens/SetTeamUI.h"
#include "tables/Language.h"
#include "ui/MessageBoxUI.h"
#include "ui/PanelChild.h"
#include "ui/PanelManager.h"
#include "ui/UIBehaviourBase.h"
#include "ui/WholeNumber.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"
#include "world/WorldTypes.h"

namespace {

constexpr const char* kScreen = "ChoiceTaskUI";
constexpr int32_t kChooseTask = 149;
constexpr int32_t kLocation = 154;

}  // namespace

void ChoiceTaskUI::Open(int _sceneID) {
    sceneID = _sceneID;
    if (PanelManager* manager = PanelManager::Instance())
        manager->CreatePanelAnew(EUILogicType::ChoiceTaskUI);
}

void ChoiceTaskUI::OpenWith(const std::vector<std::any>& args) {
    const int* id = args.size() == 1 ? std::any_cast<int>(&args[0]) : nullptr;
    if (id == nullptr) {
        engine::Log::Error("ChoiceTaskUI.Open: expects the map point id");
        return;
    }
    Open(*id);
}

void ChoiceTaskUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    const PanelChild panel(kScreen, transform.get(), "Awake");
    auto close = [this](engine::GameObject* go) { Close(go); };
    uibase->AddClick(panel.Find(kClose), close);
    uibase->AddClick(panel.Find(kCancel), close);
    for (const char* task : {"info/1", "info/2", "info/3"})
        uibase->AddClick(panel.Find(task), [this](engine::GameObject* go) { TaskClick(go); });

    auto s = MapDataManager::Instance().GetSceneData(sceneID);
    // The name, stock and danger all come from the point, so without one the panel closes itself
    // again.
    if (!s) {
        engine::Log::Error("ChoiceTaskUI.Awake: no map point " + std::to_string(sceneID));
        CloseUI();
        return;
    }
    panel.SetText(kTitle, s->GetName());
    panel.SetActive(kStock, s->BSee);
    panel.SetActive(kNoInfo, !s->BSee);
    if (s->BSee) {
        panel.SetActive("tip/2/info/1", s->people_num > 0);
        panel.SetActive("tip/2/info/2", s->metal_num > 0);
        panel.SetActive("tip/2/info/3", s->food_num > 0);
    }
    if (engine::GameObject* type = panel.Find(kDangerSprite)) {
        if (auto* sprite = type->GetComponent<engine::UISprite>())
            sprite->spriteName = DangerClass::SpriteName(s->Type);
    }
    panel.SetText(kDangerWord, Language::GetLanguage(DangerClass::WordId(s->Type)));

    // Type 1 keeps the captions the panel was built with; the name, stock and danger word above
    // are set for every language.
    if (Language::Type == 1) return;
    panel.SetText("info/1/Label", "[u]" + Language::GetLanguage(Language::zhencha));
    panel.SetText("info/2/Label", "[u]" + Language::GetLanguage(Language::souxun));
    panel.SetText("info/3/Label", "[u]" + Language::GetLanguage(Language::zhaomu));
    panel.SetText(kCancelLabel, Language::GetLanguage(Language::Cancle));
    panel.SetText(kHeading, Language::GetLanguage(kChooseTask) + ":");
    panel.SetText(kTipHeading, Language::GetLanguage(kLocation));
    panel.SetText(kDangerHeading, Language::GetLanguage(Language::weixian1));
    panel.SetText(kInfoHeading, Language::GetLanguage(Language::qingbao));
}

void ChoiceTaskUI::TaskClick(engine::GameObject* obj) {
    // The object name of the button is the task number: the widget at "info/2" gives 2, the
    // search.
    const std::optional<int> a = obj != nullptr ? WholeNumber::Parse(obj->name()) : std::nullopt;
    if (!a) {
        engine::Log::Error("ChoiceTaskUI.TaskClick: not a task button");
        return;
    }
    auto s = MapDataManager::Instance().GetSceneData(sceneID);
    if (!s) return;  // logged by the look-up
    // Stored before any question is asked, because MessageBack receives just a yes or no.
    lastTaskID = *a;
    auto ask = [this](const char* text) {
        MessageBoxUI::Instance().OpenMassageConfim(text, [this](bool yes) { MessageBack(yes); });
    };
    // The order of the cases matters. On a point not yet seen, every task goes straight to the
    // team selection, so no question gives away stock that the panel shows as unknown. The
    // questions about empty stock are reached for seen points alone: recruiting with people_num 0
    // asks, with 3 it opens at once.
    if (*a == ETask_See && s->BSee) {
        ask(kAskScoutAgain);
    } else if (!s->BSee) {
        SetTeamUI::Instance().Open(sceneID, *a);
    } else if (*a == ETask_Call) {
        if (s->people_num != 0) {
            SetTeamUI::Instance().Open(sceneID, *a);
        } else {
            ask(kAskRecruitEmpty);
        }
    } else if (*a == ETask_Search) {
        // One kind of stock is enough: items 0, food 0 and metal 4 open the team selection without
        // a question.
        if (s->item_num != 0 || s->food_num != 0 || s->metal_num != 0) {
            SetTeamUI::Instance().Open(sceneID, *a);
        } else {
            ask(kAskSearchEmpty);
        }
    } else {
        SetTeamUI::Instance().Open(sceneID, *a);
    }
}

void ChoiceTaskUI::MessageBack(bool bconf) {
    // A no changes nothing, and the player is back at the task choice.
    if (bconf) SetTeamUI::Instance().Open(sceneID, lastTaskID);
}

void ChoiceTaskUI::Close(engine::GameObject* /*obj*/) {
    CloseUI();
}
