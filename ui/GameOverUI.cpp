#include "ui/GameOverUI.h"

#include "core/Seam.h"
#include "core/TimerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UILabel.h"
#include "tables/Language.h"
#include "ui/ChangeDayEffectUI.h"
#include "ui/LoginUI.h"
#include "ui/PanelManager.h"
#include "ui/RunStarter.h"
#include "ui/UIBehaviourBase.h"

void GameOverUI::Open() {
    if (PanelManager* manager = PanelManager::Instance()) manager->CreatePanel(EUILogicType::GameOverUI);
}

void GameOverUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    engine::Transform* label = transform->Find(kLabel);
    if (label == nullptr) {
        engine::Log::Error("GameOverUI: no Label");
        return;
    }
    uibase->AddClick(label->gameObject(), [this](engine::GameObject* go) { End(go); });
    if (auto* text = label->GetComponent<engine::UILabel>()) text->SetText(Language::GetLanguage(Language::youxijieshu));
}

void GameOverUI::End(engine::GameObject* /*obj*/) {
    ChangeDayEffectUI::Instance().Open(1.3f);
    TimerManager::Instance().ScheduleOnce(0.5f, [this] {
        CloseUI();
        Seam<RunStarter>::Get().CleanGame();
        LoginUI::Instance().Open();
    });
}
