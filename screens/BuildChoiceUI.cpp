/*
 * Lets the player pick a room type and shows whether the stores cover it. Open keeps the room id,
 * Awake wires the items and selects a first type, and itemClick sets buildid and refreshes the
 * costs. ShowCosts leaves its verdict in bhaveziyuan, which Build reads to open the builder screen
 * or refuse. Nothing is charged until that screen calls BuildHouse, which uses the kept
 * HouseOpenID and buildid.
 */
#include "screens/BuildChoiceUI.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "scene/HouseManager.h"
#include "screens/BuildHouseUI.h"
#include "screens/FreshPanel.h"
#include "tables/Language.h"
#include "ui/MainUI.h"
#include "ui/PanelChild.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/WholeNumber.h"
#include "world/GameData.h"
#include "world/HouseData.h"
#include "world/WorldTypes.h"

namespace {

constexpr const char* kScreen = "BuildChoiceUI";

// An item's name as its room type 1 to 6.
std::optional<int> TypeOf(const engine::GameObject* obj) {
    if (obj == nullptr) return std::nullopt;
    // A name that is no whole number from 1 to 6 gives no type, so callers may index the cost
    // table with the result minus one.
    return WholeNumber::InRange(obj->name(), 1, BuildChoiceUI::kTypes);
}

std::string ItemPath(int type) {
    return std::string(BuildChoiceUI::kGrid) + "/" + std::to_string(type);
}

std::string NeedPath(int n) {
    return std::string(BuildChoiceUI::kNeed) + "/" + std::to_string(n);
}

}  // namespace

// Rows stand in room type order, so a type's row index is the type minus one; PowerUse, ShowCosts
// and BuildHouse all depend on this.
BuildChoiceUI::BuildChoiceUI()
    : builduse{{
          {3, 30, 50, 10},  // workshop
          {3, 10, 30, 20},  // recreation room
          {3, 70, 60, 10},  // kitchen
          {3, 40, 60, 0},   // power room
          {3, 50, 50, 0},   // warehouse
          {3, 40, 70, 10},  // hospital
      }} {}

int BuildChoiceUI::PowerUse(int houseType) {
    if (houseType < 1 || houseType > kTypes) {
        engine::Log::Error("BuildChoiceUI.PowerUse: no room type " + std::to_string(houseType));
        return 0;
    }
    // Type 3 reads row 2 and returns 10. An unknown type has already been logged and counted as
    // using no power.
    return builduse[static_cast<size_t>(houseType - 1)][kPower];
}

bool BuildChoiceUI::Offered(int type) {
    const GameData& run = GameData::Instance();
    if (type == EHouseType_Hospital) return run.HospitalTake == 1 && run.GetHouseTypeNum(EHouseType_Hospital) == 0;
    if (type == EHouseType_Power) {
        int taken = 0;
        // Only entries equal to 1 count as taken. With two taken and one power room built the type
        // is open; a second power room closes it again.
        for (int t : run.PowerMTake) taken += t == 1 ? 1 : 0;
        return taken > 0 && run.GetHouseTypeNum(EHouseType_Power) < taken;
    }
    return type >= 1 && type <= kTypes;
}

void BuildChoiceUI::Open(int houseID) {
    HouseOpenID = houseID;
    FreshPanel::Create(EUILogicType::BuildChoiceUI, "BuildChoiceUI.Open");
}

void BuildChoiceUI::OpenWith(const std::vector<std::any>& args) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so bad
    // arguments end in the log below.
    const int* id = args.size() == 1 ? std::any_cast<int>(&args[0]) : nullptr;
    if (id == nullptr) {
        engine::Log::Error("BuildChoiceUI.Open: wants the room id");
        return;
    }
    Open(*id);
}

void BuildChoiceUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    const PanelChild panel(kScreen, transform.get(), "Awake");
    uibase->AddClick(panel.Find(kClose), [this](engine::GameObject* go) { Close(go); });
    uibase->AddClick(panel.Find(kBg), [this](engine::GameObject* go) { Close(go); });
    selectObj = panel.Find(kSelect);
    if (engine::GameObject* select = selectObj.get()) select->SetActive(false);
    for (int n = 1; n <= kTypes; ++n) {
        uibase->AddClick(panel.Find(ItemPath(n)), [this](engine::GameObject* go) { itemClick(go); });
        panel.SetText(ItemPath(n) + "/Label", Language::GetHouseName(n));
    }
    buildButton = panel.Find(kBuildButton);
    uibase->AddClick(buildButton.get(), [this](engine::GameObject* go) { Build(go); });
    panel.SetActive(kHospitalMask, !Offered(EHouseType_Hospital));
    panel.SetActive(kPowerMask, !Offered(EHouseType_Power));
    // Goes through the click handler so that marker, tip, costs and bhaveziyuan all match the
    // selection, replacing what an earlier visit left. selectObj must be set by now, because the
    // handler moves it.
    itemClick(panel.Find(ItemPath(EHouseType_make)));
    panel.SetText(kBuildButtonLabel, Language::GetLanguage(Language::jianzao));
    panel.SetText(kTitleLabel, Language::GetLanguage(Language::xuanzefangian));
    panel.SetText(kNeedLabel, Language::GetLanguage(Language::ziyuanxuqiu));
}

void BuildChoiceUI::itemClick(engine::GameObject* obj) {
    const std::optional<int> type = TypeOf(obj);
    if (!type) {
        engine::Log::Error("BuildChoiceUI.itemClick: not a room type item");
        return;
    }
    // A covered type is not offered: it takes no selection.
    if (!Offered(*type)) return;
    if (engine::GameObject* select = selectObj.get()) {
        select->transform()->SetParent(obj->transform(), false);
        select->transform()->SetLocalPosition({0, 0, 0});
        select->SetActive(true);
    }
    // Set only after both tests above, which keeps buildid - 1 a valid index for the tip and the
    // cost row.
    buildid = *type;
    const PanelChild panel(kScreen, transform.get(), "itemClick");
    panel.SetText(kTip, Language::GetLanguage(Language::HouseTipLabel[static_cast<size_t>(buildid - 1)]));
    ShowCosts();
}

void BuildChoiceUI::ShowCosts() {
    const PanelChild panel(kScreen, transform.get(), "itemClick");
    const auto& row = builduse[static_cast<size_t>(buildid - 1)];
    for (int n = 1; n <= 4; ++n) panel.SetText(NeedPath(n), std::to_string(row[static_cast<size_t>(n - 1)]));
    const GameData& run = GameData::Instance();
    // Morale, metal and free power against the row; only a shortfall refuses.
    const int have[] = {run.happy, run.metal, run.GetPowerMax() - run.GetPowerUse()};
    bhaveziyuan = true;
    // Starts at 2 because the builder count is shown but not tested here. For the kitchen row 70,
    // 60, 10 with 80 morale, 50 metal and 20 free power, only metal falls short: its label turns
    // red and the flag drops. An exact match is enough.
    for (int n = 2; n <= 4; ++n) {
        const bool shortHere = have[n - 2] < row[static_cast<size_t>(n - 1)];
        if (shortHere) bhaveziyuan = false;
        engine::GameObject* go = panel.Find(NeedPath(n));
        // White is set as well as red, since the same labels serve every type and would keep the
        // last colour.
        if (auto* label = go != nullptr ? go->GetComponent<engine::UILabel>() : nullptr)
            label->color = shortHere ? engine::Color::red() : engine::Color::white();
    }
}

void BuildChoiceUI::Build(engine::GameObject* /*obj*/) {
    if (bhaveziyuan) {
        BuildHouseUI::Instance().Open(buildid);
    } else {
        PopWordUI::Instance().Pop(Language::GetLanguage(Language::ziyuanbuzu), engine::Color::red());
    }
}

void BuildChoiceUI::Close(engine::GameObject* /*obj*/) {
    CloseUI();
}

void BuildChoiceUI::BuildHouse() {
    GameData& run = GameData::Instance();
    auto room = run.GetHouseData(HouseOpenID);
    if (!room) {
        engine::Log::Error("BuildChoiceUI.BuildHouse: no room " + std::to_string(HouseOpenID));
        return;
    }
    if (buildid < 1 || buildid > kTypes) {
        engine::Log::Error("BuildChoiceUI.BuildHouse: no room type " + std::to_string(buildid));
        return;
    }
    // Reached only with a known room and type, so a failed lookup charges nothing. Type 3 takes 70
    // morale and 60 metal; power is not deducted, as it is counted through PowerUse.
    const auto& row = builduse[static_cast<size_t>(buildid - 1)];
    HouseManager::Instance().BuildHouse(HouseOpenID, buildid);
    run.ChangeHappy(-row[kMoraleCost]);
    run.ChangeMetal(-row[kMetalCost]);
    MainUI::Instance().UpdataTop();
}
