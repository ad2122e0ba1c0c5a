/*
 * Runs the intro panel from creation to close. Open asks the panel manager for the panel, Awake
 * wires the button and fills both texts, and the first click starts the fade, the survivors'
 * entrance and the closing timer together.
 */
#include "ui/StartGameUI.h"

#include "core/TimerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/TweenAlpha.h"
#include "scene/HeroManager.h"
#include "tables/Language.h"
#include "ui/PanelChild.h"
#include "ui/PanelManager.h"
#include "ui/UIBehaviourBase.h"

void StartGameUI::Open() {
    if (PanelManager* manager = PanelManager::Instance()) manager->CreatePanel(EUILogicType::StartGameUI);
}

void StartGameUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    // The logic object outlives its panel as a process-wide instance, so a click from an earlier
    // showing must be forgotten here.
    started_ = false;
    const PanelChild panel("StartGameUI", transform.get(), "Awake");
    uibase->AddClick(panel.Find(kNext), [this](engine::GameObject* go) { StartGame(go); });
    panel.SetText(kLabel, Language::GetLanguage(Language::startGamedes));
    panel.SetText(kNextLabel, Language::GetLanguage(Language::nextdes));
}

void StartGameUI::StartGame(engine::GameObject* /*obj*/) {
    if (started_) return;  // the button acts once
    started_ = true;
    if (auto* fade = gameObject ? gameObject->GetComponent<engine::TweenAlpha>() : nullptr) {
        fade->from = 1;
        fade->to = 0;
        fade->ResetToBeginning();
        fade->PlayForward();
    } else {
        engine::Log::Error("StartGameUI.StartGame: no alpha tween on the panel");
    }
    HeroManager::Instance().ShowStartHeroEffect();
    // Scheduled even when no tween was found, so the panel still closes.
    TimerManager::Instance().ScheduleOnce(1, [this] { CloseUI(); });
}
