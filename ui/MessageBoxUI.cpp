#include "ui/MessageBoxUI.h"

#include "engine/ui/UILabel.h"
#include "tables/Language.h"
#include "ui/PanelManager.h"
#include "ui/UIBehaviourBase.h"

namespace {

void SetLabel(engine::Transform* root, const char* path, const std::string& text) {
    if (root == nullptr) return;
    if (engine::Transform* t = root->Find(path)) {
        if (auto* label = t->GetComponent<engine::UILabel>()) label->SetText(text);
    }
}

engine::GameObject* Child(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

}  // namespace

void MessageBoxUI::OpenMassageTip(const std::string& tipinfo, std::function<void()> back) {
    tipstr = tipinfo;
    back_tip = std::move(back);
    massageType = EMassageType::Tip;
    if (PanelManager* manager = PanelManager::Instance()) manager->CreatePanel(EUILogicType::MessageBoxUI);
}

void MessageBoxUI::OpenMassageConfim(const std::string& tipinfo, ActionBoolBack back) {
    tipstr = tipinfo;
    back_confim = std::move(back);
    massageType = EMassageType::Confim;
    if (PanelManager* manager = PanelManager::Instance()) manager->CreatePanel(EUILogicType::MessageBoxUI);
}

void MessageBoxUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    engine::Transform* root = transform.get();
    SetLabel(root, kInfoLabel, tipstr);
    bool tip = massageType == EMassageType::Tip;
    engine::GameObject* ok = Child(root, kButtonOK);
    engine::GameObject* confim = Child(root, kButtonConfim);
    engine::GameObject* cancle = Child(root, kButtonCancle);
    if (ok) ok->SetActive(tip);
    if (confim) confim->SetActive(!tip);
    if (cancle) cancle->SetActive(!tip);
    uibase->AddClick(ok, [this](engine::GameObject* go) { BtnOKClick(go); });
    uibase->AddClick(confim, [this](engine::GameObject* go) { BtnConfimClick(go); });
    uibase->AddClick(cancle, [this](engine::GameObject* go) { BtnCancleClick(go); });
    SetLabel(root, kButtonOKLabel, Language::GetLanguage(Language::queren));
    SetLabel(root, kButtonConfimLabel, Language::GetLanguage(Language::queren));
    SetLabel(root, kButtonCancleLabel, Language::GetLanguage(Language::Cancle));
}

void MessageBoxUI::BtnOKClick(engine::GameObject* /*obj*/) {
    CloseUI();
    auto back = back_tip;  // the callback may open the box again
    if (back) back();
}

void MessageBoxUI::BtnConfimClick(engine::GameObject* /*obj*/) {
    CloseUI();
    auto back = back_confim;
    if (back) back(true);
}

void MessageBoxUI::BtnCancleClick(engine::GameObject* /*obj*/) {
    CloseUI();
    auto back = back_confim;
    if (back) back(false);
}
