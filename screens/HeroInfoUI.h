#pragma once

#include <any>
#include <vector>

#include "core/ProcessInstance.h"
#include "engine/core/GameObject.h"
#include "ui/UILogicBase.h"

// The survivor sheet, opened by a tap on a survivor in the shelter: portrait, name, level, hit
// points, the four attributes and the helmet and weapon slots. An empty slot opens the equipment
// picker, a filled one is emptied by its remove button; the actor follows at once.
class HeroInfoUI : public UILogicBase {
public:
    static HeroInfoUI& Instance() {
        return ProcessInstance<HeroInfoUI>::Get([] { return new HeroInfoUI(); });
    }

    // Widget paths below the panel.
    static constexpr const char* kClose = "info/close";
    static constexpr const char* kBg = "bg";
    static constexpr const char* kTitleLabel = "info/titleLabel";
    static constexpr const char* kName = "info/name";
    static constexpr const char* kProgressBar = "info/ProgressBar";
    static constexpr const char* kLevel = "info/ProgressBar/level";
    // Followed by 1 to 4.
    static constexpr const char* kAtt = "info/att/";
    // Followed by the slot number 1 (helmet) or 2 (weapon); each has "/icon", "/x" and "/Label".
    static constexpr const char* kSlot = "info/";
    static constexpr const char* kPortrait = "info/portrait";

    int heroid = 0;
    bool bchangdanger = false;

    // Shows survivor `id`; a sheet still standing is replaced by a new one.
    void Open(int id);
    // {int id}
    void OpenWith(const std::vector<std::any>& args) override;
    void Awake(UIBehaviourBase* uibase) override;

    void Close(engine::GameObject* obj);
    void AddEquip(engine::GameObject* obj);
    void RemoveEquip(engine::GameObject* obj);
    // The picker's answer: the item id to wear.
    void SelectEquipBack(int id);
    void UpdateAtt();

private:
    HeroInfoUI() = default;
    void SetSlotIcon(int slot, const std::string& icon);
    void ShowPortrait();
};
