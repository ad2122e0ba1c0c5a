#pragma once

#include <string>

#include "core/ProcessInstance.h"
#include "ui/UILogicBase.h"

namespace engine {
class GameObject;
}

// A developer's item box that nothing in the game opens: its command reads an item id and a count
// and only looks the item up; it changes nothing, shows nothing and logs nothing.
class GMUI : public UILogicBase {
public:
    static GMUI& Instance() {
        return ProcessInstance<GMUI>::Get([] { return new GMUI(); });
    }

    static constexpr const char* kOpenButton = "BtnOpenGM";
    static constexpr const char* kUI = "UI";
    static constexpr const char* kClose = "UI/closebtn";
    static constexpr const char* kItemInput = "UI/item/Input";
    static constexpr const char* kCountInput = "UI/item/Input1";
    static constexpr const char* kItemButton = "UI/item/Button";

    void Open();
    void Awake(UIBehaviourBase* uibase) override;
    void ItemCommand(engine::GameObject* obj);

    // Item rows the last command looked at.
    int lookedUp = 0;

private:
    GMUI() = default;
    std::string InputText(const char* path) const;
};
