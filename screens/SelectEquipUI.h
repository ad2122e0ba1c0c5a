#pragma once

#include <any>
#include <functional>
#include <vector>

#include "core/ProcessInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ui/UILogicBase.h"

// The item id the equipment picker hands back.
using ActionIntBack = std::function<void(int)>;

// The equipment picker: the run's unworn pieces of one slot type, newest first, the selected
// piece's icon and description, and "ok" handing its item id back to the caller once.
class SelectEquipUI : public UILogicBase {
public:
    static SelectEquipUI& Instance() {
        return ProcessInstance<SelectEquipUI>::Get([] { return new SelectEquipUI(); });
    }

    // Widget paths below the panel.
    static constexpr const char* kClose = "close";
    static constexpr const char* kBg = "bg";
    static constexpr const char* kTitleLabel = "titleLabel";
    static constexpr const char* kGrid = "ScrollView/Grid";
    static constexpr const char* kItem = "item";
    static constexpr const char* kMask = "mask";
    static constexpr const char* kIcon = "icon";
    static constexpr const char* kDesc = "desc";
    static constexpr const char* kOk = "ok";
    static constexpr const char* kOkLabel = "ok/Label";
    // Below the selected item's icon: its quality frame; below an entry: its frame, icon and name.
    static constexpr const char* kIconFrame = "iconFrame";
    static constexpr const char* kEntryFrame = "frame";
    static constexpr const char* kEntryIcon = "icon";
    static constexpr const char* kEntryLabel = "Label";

    int Type = 1;
    int selectid = 0;
    ActionIntBack actionBack;
    engine::Ref<engine::Transform> maskTrans;

    // Lists slot type `type` (1 helmet, 2 weapon); `back` gets the chosen item id.
    void Open(int type, ActionIntBack back);
    // {int type, ActionIntBack back}
    void OpenWith(const std::vector<std::any>& args) override;
    void Awake(UIBehaviourBase* uibase) override;
    void Destroy() override;

    void ItemClick(engine::GameObject* obj);
    void Equip(engine::GameObject* obj);
    void Close(engine::GameObject* obj);

private:
    SelectEquipUI() = default;
    // The panel the callback was handed to: one answer per panel.
    engine::Ref<engine::GameObject> answered_;
};
