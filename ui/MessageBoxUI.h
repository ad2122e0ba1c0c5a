#pragma once

#include <functional>
#include <string>

#include "core/ProcessInstance.h"
#include "ui/UILogicBase.h"

using ActionBoolBack = std::function<void(bool)>;

// A tip with OK, or a confirmation with OK and Cancel that answers yes or no.
class MessageBoxUI : public UILogicBase {
public:
    enum class EMassageType { Tip = 0, Confim = 1 };

    static MessageBoxUI& Instance() {
        return ProcessInstance<MessageBoxUI>::Get([] { return new MessageBoxUI(); });
    }

    // Widget paths below the panel.
    static constexpr const char* kInfoLabel = "infoLabel";
    static constexpr const char* kButtonOK = "ButtonOK";
    static constexpr const char* kButtonOKLabel = "ButtonOK/Label";
    static constexpr const char* kButtonConfim = "ButtonConfim";
    static constexpr const char* kButtonConfimLabel = "ButtonConfim/Label";
    static constexpr const char* kButtonCancle = "ButtonCancle";
    static constexpr const char* kButtonCancleLabel = "ButtonCancle/Label";

    void OpenMassageTip(const std::string& tipinfo, std::function<void()> back);
    void OpenMassageConfim(const std::string& tipinfo, ActionBoolBack back);
    void Awake(UIBehaviourBase* uibase) override;

    void BtnOKClick(engine::GameObject* obj);
    void BtnConfimClick(engine::GameObject* obj);
    void BtnCancleClick(engine::GameObject* obj);

    EMassageType massageType = EMassageType::Tip;
    std::string tipstr;
    std::function<void()> back_tip;
    ActionBoolBack back_confim;
};
