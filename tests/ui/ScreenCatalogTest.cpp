/*
 * Checks the table of screens and the registry of their logic objects against each other and
 * against the panel manager. The table is read by type and by name, and its tween set must agree
 * with the manager's own list. Registry tests begin with a new driver, because the registry and
 * the process instances live until the next driver drops them. Screens can also be supplied as
 * functions, which the registry calls at its first use, so those checks depend on the order of
 * calls.
 */
#include "ui/ScreenCatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/ProcessInstance.h"
#include "engine/core/LogCapture.h"
#include "engine/testing/TestDriver.h"
#include "ui/LoadingUI.h"
#include "ui/LoginUI.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/PanelManager.h"
#include "ui/UILogicBase.h"
#include "ui/UILogicManager.h"

TEST(ScreenCatalog, OneRowPerScreenInValueOrderWithItsPanelKindAndTween) {
    const auto& rows = ScreenCatalog::Rows();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(EUILogicType::Max));
    std::set<std::string> tweened;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The index doubles as the screen's enum value, so row 0 must carry the type with value 0
        // and so on; a row inserted out of place fails from there on.
        const ScreenRow& row = rows[i];
        EXPECT_EQ(static_cast<std::size_t>(row.type), i) << row.panel;
        // Addresses are compared, not contents: both lookups must hand out the table's own row, so
        // the table has to stay in one place while callers hold such pointers.
        EXPECT_EQ(ScreenCatalog::Find(row.type), &row);
        EXPECT_EQ(ScreenCatalog::Find(std::string(row.panel)), &row);
        EXPECT_EQ(UILogicManager::GetUIName(row.type), row.panel);
        if (row.scaleTween) tweened.insert(row.panel);
    }
    // Max is the count of screens and one past the last row, so neither its value nor its name may
    // find anything.
    EXPECT_EQ(ScreenCatalog::Find(EUILogicType::Max), nullptr);
    EXPECT_EQ(ScreenCatalog::Find(std::string("Max")), nullptr);
    // The eleven screens that open and close with the scale tween, as the panel manager plays them.
    const std::set<std::string> expected = {
        "MapUI",         "SafeHouseDefenceUI", "BuildChoiceUI", "SetTeamUI", "BuildHouseUI", "MenuUI",
        "SelectEquipUI", "HouseFuncUI",        "HeroInfoUI",    "HelpUI",    "GameSetUI"};
    EXPECT_EQ(tweened, expected);
    const auto& effects = PanelManager::EffectList();
    // Turning the list into a set ignores its order and any repeats; only membership has to match
    // the table.
    EXPECT_EQ(std::set<std::string>(effects.begin(), effects.end()), expected);

    struct Kind {
        EUILogicType type;
        EPanelKind kind;
        bool hides;
    };
    const Kind kinds[] = {{EUILogicType::GMUI, EPanelKind::Tip, false},
                          {EUILogicType::PopWordUI, EPanelKind::Tip, false},
                          {EUILogicType::HeroBodyRenderUI, EPanelKind::CameraRender, false},
                          {EUILogicType::WaitLoadingUI, EPanelKind::Screen, true},
                          {EUILogicType::LoadingUI, EPanelKind::Screen, false}};
    for (const Kind& k : kinds) {
        EXPECT_EQ(ScreenCatalog::Find(k.type)->kind, k.kind) << ScreenCatalog::Find(k.type)->panel;
        EXPECT_EQ(ScreenCatalog::Find(k.type)->hideOnClose, k.hides) << ScreenCatalog::Find(k.type)->panel;
    }
    // WaitLoadingUI was checked above as hiding on close, so a count of 1 means that no other row
    // does.
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const ScreenRow& r) { return r.hideOnClose; }), 1);
}

TEST(ScreenCatalog, RegistryOrderIsTheDesignedOneWithEveryScreenOnce) {
    const std::vector<EUILogicType> order = ScreenCatalog::RegistryOrder();
    ASSERT_EQ(order.size(), static_cast<std::size_t>(EUILogicType::Max));
    std::vector<std::string> firstSix;
    // The size assertion above must come first, since it guards these reads by index.
    for (std::size_t i = 0; i < 6; ++i) firstSix.push_back(UILogicManager::GetUIName(order[i]));
    EXPECT_EQ(firstSix, (std::vector<std::string>{"LoginUI", "LoadingUI", "MainUI", "GMUI", "MessageBoxUI",
                                                  "PopWordUI"}));
    // From position 6 on, position and value are equal. Together with the uniqueness check below,
    // this leaves the values 0 to 5 for the first six places, in an order of their own.
    for (std::size_t i = 6; i < order.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(order[i]), i) << "then by value";
    EXPECT_EQ(std::set<EUILogicType>(order.begin(), order.end()).size(), order.size());
}

// The registry holds the built screens' logic objects of the moment, and only those; a screen without
// a logic object is reported when it is asked for.
TEST(ScreenCatalog, RegistryGivesTheBuiltScreensAndReportsTheOthers) {
    engine::TestDriver driver;
    EXPECT_EQ(UILogicManager::GetUILogic("LoadingUI"), &LoadingUI::Instance());
    EXPECT_EQ(UILogicManager::GetUILogic(EUILogicType::MessageBoxUI), &MessageBoxUI::Instance());
    LoadingUI* before = &LoadingUI::Instance();
    // The mark tells the old object from the new one. An address could not, because a new object
    // may get the same memory. The pointer must not be used once the next driver exists.
    before->UIName = "kept by the old instance";

    engine::TestDriver fresh;  // every process instance dropped, the registry with them
    EXPECT_EQ(LoadingUI::Instance().UIName, "");
    EXPECT_EQ(UILogicManager::GetUILogic("LoadingUI"), &LoadingUI::Instance());

    engine::LogCapture log;
    EXPECT_EQ(UILogicManager::GetUILogic(EUILogicType::HeroInfoUI), nullptr);
    // The name follows "notfind" without a space, and the check matches exactly that text.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UILogicManager GetUILogic notfindHeroInfoUI"));
    EXPECT_FALSE(UILogicManager::Has("HeroInfoUI"));
    // A failed lookup leaves the registry usable: a built screen is still found afterwards.
    EXPECT_EQ(UILogicManager::GetUILogic(EUILogicType::MainUI), &MainUI::Instance());

    // Opening a screen whose logic nobody registered, by its type, says so by name.
    fresh.BootJson(R"({"objects": [{"name": "AppMain"}]})");
    // The manager exists only if the booted scene brought it up, and the calls below go through
    // this pointer, so the test has to stop here if it is null.
    ASSERT_NE(PanelManager::Instance(), nullptr);
    PanelManager::Instance()->CreatePanel(EUILogicType::HeroInfoUI);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "PanelManager CreatePanel: screen HeroInfoUI is not built"));
    log.Clear();
    PanelManager::Instance()->CreatePanel(EUILogicType::Max);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PanelManager CreatePanel: no screen Max"));
}

namespace {

std::vector<std::string>& Made() {
    static std::vector<std::string> made;
    return made;
}

// Each N gets its own static object, so repeated calls with one N return the same address, while
// every call adds another entry to the list.
template <int N>
UILogicBase& StandIn() {
    static UILogicBase logic;
    Made().push_back(std::to_string(N));
    return logic;
}

}  // namespace

// Screens above the interface layer say how their logic object is had; nothing is made then. The
// registry's first use makes them in the designed order, after the title screen's.
TEST(ScreenCatalog, ProvidedScreensAreMadeInTheRegistrysOrderAtItsFirstUse) {
    engine::TestDriver driver;
    Made().clear();
    // HeroInfoUI is provided before MapUI on purpose: the list must later read 6, 22, which shows
    // that registry order decides and not the order of these calls.
    UILogicManager::Provide(EUILogicType::HeroInfoUI, &StandIn<22>);
    UILogicManager::Provide(EUILogicType::MapUI, &StandIn<6>);
    EXPECT_TRUE(Made().empty());
    // Existing() looks without creating. Instance() would make the object and spoil the check.
    EXPECT_EQ(ProcessInstance<LoginUI>::Existing(), nullptr);
    UILogicBase* map = UILogicManager::GetUILogic("MapUI");
    EXPECT_NE(ProcessInstance<LoginUI>::Existing(), nullptr);
    EXPECT_EQ(Made(), (std::vector<std::string>{"6", "22"}));
    EXPECT_EQ(map, &StandIn<6>());
    // Provided while in use: at once.
    UILogicManager::Provide(EUILogicType::BattleUI, &StandIn<17>);
    UILogicBase* battle = UILogicManager::GetUILogic(EUILogicType::BattleUI);
    EXPECT_EQ(battle, &StandIn<17>());
    engine::LogCapture log;
    UILogicManager::Provide(EUILogicType::Max, &StandIn<29>);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UILogicManager Provide: no screen Max"));
}
