/*
 * Shows one label and, when it is tapped, hands over to the title in two stages: the fade starts
 * at once, and a timer then swaps the panels.
 */
#include "ui/GameOverUI.h"

#include "core/Seam.h"
#include "core/TimerManager.h"
#include "engine/core/GameObject.h"
#include "tables/Language.h"
#include "ui/ChangeDayEffectUI.h"
#include "ui/LoginUI.h"
#include "ui/PanelChild.h"
#include "ui/PanelManager.h"
#include "ui/RunStarter.h"
#include "ui/UIBehaviourBase.h"

void GameOverUI::Open() {
    if (PanelManager* manager = PanelManager::Instance()) manager->CreatePanel(EUILogicType::GameOverUI);
}

void GameOverUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    const PanelChild panel("GameOverUI", transform.get(), "Awake");
    uibase->AddClick(panel.Find(kLabel), [this](engine::GameObject* go) { End(go); });
    panel.SetText(kLabel, Language::GetLanguage(Language::youxijieshu));
}

void GameOverUI::End(engine::GameObject* /*obj*/) {
    ChangeDayEffectUI::Instance().Open(1.3f);
    // The swap waits half a second so that the fade is already running. The run is cleared before
    // the title opens.
    TimerManager::Instance().ScheduleOnce(0.5f, [this] {
        CloseUI();
        Seam<RunStarter>::Get().CleanGame();
        LoginUI::Instance().Open();
    });
}
