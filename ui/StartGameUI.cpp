#include "ui/StartGameUI.h"

#include "core/Seam.h"
#include "core/TimerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UILabel.h"
#include "tables/Language.h"
#include "ui/PanelManager.h"
#include "ui/ShelterActors.h"
#include "ui/UIBehaviourBase.h"

namespace {

void SetLabel(engine::Transform* root, const char* path, const std::string& text) {
    engine::Transform* t = root != nullptr ? root->Find(path) : nullptr;
    auto* label = t != nullptr ? t->GetComponent<engine::UILabel>() : nullptr;
    if (label == nullptr) {
        engine::Log::Error(std::string("StartGameUI: no label at ") + path);
        return;
    }
    label->SetText(text);
}

}  // namespace

void StartGameUI::Open() {
    if (PanelManager* manager = PanelManager::Instance()) manager->CreatePanel(EUILogicType::StartGameUI);
}

void StartGameUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    started_ = false;
    engine::Transform* next = transform->Find(kNext);
    if (next == nullptr) engine::Log::Error("StartGameUI: no next");
    uibase->AddClick(next != nullptr ? next->gameObject() : nullptr,
                     [this](engine::GameObject* go) { StartGame(go); });
    SetLabel(transform.get(), kLabel, Language::GetLanguage(Language::startGamedes));
    SetLabel(transform.get(), kNextLabel, Language::GetLanguage(Language::nextdes));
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
    Seam<ShelterActors>::Get().ShowStartHeroEffect();
    TimerManager::Instance().ScheduleOnce(1, [this] { CloseUI(); });
}
