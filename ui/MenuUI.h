#pragma once

#include <string>

#include "core/ProcessInstance.h"
#include "engine/core/GameObject.h"
#include "ui/UILogicBase.h"

// The day menu: 1 survivors and their equipment slots, 2 the bag of unworn equipment, 3 the floors
// and building a new one, 4 music, sound and leaving the run.
class MenuUI : public UILogicBase {
public:
    static MenuUI& Instance() {
        return ProcessInstance<MenuUI>::Get([] { return new MenuUI(); });
    }

    // Widget paths below the panel.
    static constexpr const char* kClose = "close";
    static constexpr const char* kBg = "bg";
    static constexpr const char* kInfo = "info";
    static constexpr const char* kHeroGrid = "info/heroGrid";
    static constexpr const char* kHeroItem = "heroitem";
    static constexpr const char* kPackage = "package";
    static constexpr const char* kEquipGrid = "package/infoequip/equipGrid";
    static constexpr const char* kEquipItem = "equipitem";
    static constexpr const char* kHouse = "house";
    // Where the highest built floor's row stands, and the step down to the next.
    static constexpr float kTopFloorY = 190;
    static constexpr float kFloorStep = 80;
    // The text of the locked row for the next floor to build.
    static constexpr int kNextFloorText = 1088;
    static constexpr const char* kBuildButton = "house/buildButton";
    static constexpr const char* kSetting = "setting";

    // Stores the type (1 the survivors tab, anything else the settings tab) and builds the panel.
    void Open(int type);
    void OpenWith(const std::vector<std::any>& args) override;
    void Awake(UIBehaviourBase* uibase) override;

    void TabClick(engine::GameObject* obj);
    void packageShowChange(engine::GameObject* obj);
    void AddEquip(engine::GameObject* obj);
    void RemoveEquip(engine::GameObject* obj);
    void BuildNewFloor(engine::GameObject* obj);
    void musicSet(engine::GameObject* obj);
    void soundSet(engine::GameObject* obj);
    void End(engine::GameObject* obj);
    void Close(engine::GameObject* obj);
    // The equipment picker's answer.
    void SelectEquipBack(int id);

    int type = 1;
    int equipShowType = 2;
    bool bInitHero = false;
    int lastTabIndex = -1;
    int selectHeroId = 0;

private:
    engine::GameObject* Child(const std::string& path) const;
    void SetText(const std::string& path, const std::string& text) const;
    void SetLabelColor(const std::string& path, engine::Color color) const;
    void InitHeroUI();
    void InitPackage();
    void InitHouseUI();
    void ShowSetting();
    void ShowSlotRoom(const std::string& slot, int roomId) const;
    void WriteAtts(int heroId) const;
    void SetSlotIcon(int heroId, int slot, const std::string& icon) const;
    void OnLeaveTimer();

    // Set from End until the panel is built again: a second tap leaves once.
    bool leaving_ = false;
};
