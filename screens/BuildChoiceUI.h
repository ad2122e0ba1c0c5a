#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ProcessInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/UILogicBase.h"
#include "world/RoomPowerTable.h"

// The room type choice for an empty room: six types with their costs, the stores and the free power
// tested for the selected one, then the builder screen. Its cost table is also the power every built
// room uses for the rest of the run (GameData.GetPowerUse reads it as the RoomPowerTable).
class BuildChoiceUI : public UILogicBase, public RoomPowerTable {
public:
    static BuildChoiceUI& Instance() {
        return ProcessInstance<BuildChoiceUI>::Get([] { return new BuildChoiceUI(); });
    }

    // Widget paths below the panel.
    static constexpr const char* kClose = "close";
    static constexpr const char* kBg = "bg";
    static constexpr const char* kSelect = "info/select";
    static constexpr const char* kGrid = "info/Grid";
    static constexpr const char* kPowerMask = "info/Grid/4/mask";
    static constexpr const char* kHospitalMask = "info/Grid/6/mask";
    static constexpr const char* kTip = "info/tip";
    static constexpr const char* kNeed = "info/need";
    static constexpr const char* kNeedLabel = "info/need/Label";
    static constexpr const char* kBuildButton = "info/buildButton";
    static constexpr const char* kBuildButtonLabel = "info/buildButton/Label";
    static constexpr const char* kTitleLabel = "titleLabel";

    static constexpr int kTypes = 6;
    // Columns of builduse.
    static constexpr int kBuilders = 0;
    static constexpr int kMoraleCost = 1;
    static constexpr int kMetalCost = 2;
    static constexpr int kPower = 3;

    // One row per room type 1 to 6: builders, morale cost, metal cost, power use.
    std::array<std::array<int, 4>, kTypes> builduse;
    engine::Ref<engine::GameObject> selectObj;
    engine::Ref<engine::GameObject> buildButton;
    int HouseOpenID = 0;
    int buildid = 1;
    bool bhaveziyuan = false;

    // Remembers the room and builds the panel anew (a panel still up or closing is dropped).
    void Open(int houseID);
    // {houseID}
    void OpenWith(const std::vector<std::any>& args) override;
    void Awake(UIBehaviourBase* uibase) override;

    // Gives the opened room the selected type and charges its morale and metal.
    void BuildHouse();
    void itemClick(engine::GameObject* obj);
    void Build(engine::GameObject* obj);
    void Close(engine::GameObject* obj);

    // Whether the covers leave the type open: a power room while taken power stations outnumber the
    // built power rooms, a hospital once the hospital is taken and none is built, the others always.
    static bool Offered(int type);

    int PowerUse(int houseType) override;

private:
    BuildChoiceUI();
    void ShowCosts();
};
