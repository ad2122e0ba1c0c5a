#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/Seam.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "scene/HouseScreens.h"
#include "screens/BuildChoiceUI.h"
#include "screens/BuildHouseUI.h"
#include "tables/Language.h"
#include "tests/e2e/BuildScreensFixture.h"
#include "world/GameData.h"
#include "world/HouseData.h"
#include "world/TrapManager.h"
#include "world/WorldTypes.h"

namespace {

GameData& Game() {
    return GameData::Instance();
}

std::string Item(int type) {
    return "info/Grid/" + std::to_string(type);
}

std::string Tip(int type) {
    return Language::GetLanguage(Language::HouseTipLabel[static_cast<size_t>(type - 1)]);
}

}  // namespace

// The room type choice opened from an empty room's button of a new run, tapped through the driver.
class BuildChoiceUITest : public BuildScreensFixture {
protected:
    // The missing room's test reads its line itself.
    bool Expected(const std::string& message) const override {
        return message == "BuildChoiceUI.BuildHouse: no room 99" || BuildScreensFixture::Expected(message);
    }

    engine::Color NeedColor(int n) {
        engine::GameObject* go = driver().FindAny(Choice("info/need/" + std::to_string(n)));
        auto* label = go != nullptr ? go->GetComponent<engine::UILabel>() : nullptr;
        return label != nullptr ? label->color : engine::Color::clear();
    }
    // The type whose description the choice shows, 0 for none.
    int Selected() {
        for (int type = 1; type <= 6; ++type)
            if (driver().PlainText(Choice("info/tip")) == Tip(type)) return type;
        return 0;
    }
    // The item the selection marker sits on, 0 for none.
    int Marked() {
        for (int type = 1; type <= 6; ++type)
            if (driver().IsShown(Choice(Item(type) + "/select"))) return type;
        return 0;
    }
};

// Each type's costs are shown and tested when it is selected: a store or the free power below the
// need colours its figure red and the build button answers "not enough"; equal is enough.
TEST_F(BuildChoiceUITest, CostsAreTestedWhenATypeIsSelected) {
    StartRun();
    Game().HospitalTake = 1;
    Game().PowerMTake = {1, 0, 0};
    struct Case {
        const char* what;
        int type, happy, metal;
        int room12;  // type of the other room, using power
        int trap;    // a trap of type 3 (20 power) or 4 (30 power), 0 none
        std::array<bool, 3> red;  // morale, metal, power
    };
    const std::vector<Case> cases = {
        {"workshop, stores exactly covered", 1, 30, 50, 0, 0, {false, false, false}},
        {"kitchen, morale one short", 3, 69, 60, 0, 0, {true, false, false}},
        {"warehouse, metal one short", 5, 50, 49, 0, 0, {false, true, false}},
        {"hospital, both short", 6, 0, 0, 0, 0, {true, true, false}},
        {"recreation, free power equal to its use", 2, 10, 30, EHouseType_make, 3, {false, false, false}},
        {"recreation, power use 40 of 50", 2, 90, 90, EHouseType_recreation, 3, {false, false, true}},
        {"warehouse, power use 40 of 50", 5, 90, 90, EHouseType_recreation, 3, {false, false, false}},
        {"power room, no free power at all", 4, 40, 60, EHouseType_recreation, 4, {false, false, false}},
    };
    ASSERT_TRUE(OpenChoice());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game().happy = c.happy;
        Game().metal = c.metal;
        Game().GetHouseData(12)->HouseType = c.room12;
        TrapManager::Instance().TrapClear();
        if (c.trap > 0) TrapManager::Instance().AddTrap(c.trap);
        ASSERT_TRUE(driver().Tap(Choice(Item(c.type))));
        EXPECT_EQ(Selected(), c.type);
        EXPECT_EQ(Marked(), c.type);
        const auto& row = BuildChoiceUI::Instance().builduse[static_cast<size_t>(c.type - 1)];
        for (int n = 1; n <= 4; ++n)
            EXPECT_TRUE(driver().ExpectText(Choice("info/need/" + std::to_string(n)),
                                            std::to_string(row[static_cast<size_t>(n - 1)])));
        EXPECT_EQ(NeedColor(1), engine::Color::white());
        for (int n = 2; n <= 4; ++n)
            EXPECT_EQ(NeedColor(n), c.red[static_cast<size_t>(n - 2)] ? engine::Color::red() : engine::Color::white())
                << "figure " << n;
        const bool covered = !c.red[0] && !c.red[1] && !c.red[2];
        const int refusals = ToastCount(Language::ziyuanbuzu);
        ASSERT_TRUE(driver().Tap(Choice("info/buildButton")));
        driver().Step(2);
        EXPECT_EQ(ToastCount(Language::ziyuanbuzu), refusals + (covered ? 0 : 1));
        EXPECT_EQ(driver().FindAny(Builders("info/team/ButtonGo")) != nullptr, covered);
        if (covered) {
            ASSERT_TRUE(driver().RunUntilShown(Builders("info/close"), 20));
            driver().RunFor(0.5);
            ASSERT_TRUE(driver().Tap(Builders("info/close")));
            ASSERT_TRUE(WaitGone("BuildHouseUI"));
            EXPECT_TRUE(driver().IsShown(Choice("info/buildButton"))) << "the choice stays open";
        }
    }
    // Costs are tested only at selection: the stores running dry later do not refuse.
    TrapManager::Instance().TrapClear();
    Game().GetHouseData(12)->HouseType = EHouseType_null;
    ASSERT_TRUE(driver().Tap(Choice(Item(1))));
    Game().happy = 0;
    ASSERT_TRUE(driver().Tap(Choice("info/buildButton")));
    EXPECT_TRUE(driver().RunUntilShown(Builders("info/team/ButtonGo"), 20));
}

// The power room and hospital items are covered unless claims on the map allow them; a covered item
// takes no taps and the workshop stays selected.
TEST_F(BuildChoiceUITest, CoversFollowTheClaimsAndCoveredTypesTakeNoTaps) {
    StartRun();
    struct Case {
        const char* what;
        std::array<int, 3> stations;
        int hospitalTaken;
        int room12;
        bool power, hospital;  // offered
    };
    const std::vector<Case> cases = {
        {"a new run", {0, 0, 0}, 0, 0, false, false},
        {"one station taken, no power room", {0, 1, 0}, 0, 0, true, false},
        {"one station taken, one power room", {0, 1, 0}, 0, EHouseType_Power, false, false},
        {"two stations taken, one power room", {1, 0, 1}, 0, EHouseType_Power, true, false},
        {"the hospital taken", {0, 0, 0}, 1, 0, false, true},
        {"the hospital taken and built", {0, 0, 0}, 1, EHouseType_Hospital, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game().PowerMTake = c.stations;
        Game().HospitalTake = c.hospitalTaken;
        Game().GetHouseData(12)->HouseType = c.room12;
        Game().happy = Game().metal = 150;
        ASSERT_TRUE(OpenChoice());
        EXPECT_EQ(Selected(), 1) << "opens on the workshop";
        EXPECT_EQ(driver().IsShown(Choice("info/Grid/4/mask")), !c.power);
        EXPECT_EQ(driver().IsShown(Choice("info/Grid/6/mask")), !c.hospital);
        for (int type : {1, 2, 3, 5}) {
            driver().Tap(Choice(Item(type)));
            EXPECT_EQ(Selected(), type) << "type " << type << " is always offered";
        }
        ASSERT_TRUE(driver().Tap(Choice(Item(1))));
        driver().Tap(Choice(Item(4)));
        EXPECT_EQ(Selected(), c.power ? 4 : 1);
        driver().Tap(Choice(Item(6)));
        EXPECT_EQ(Selected(), c.hospital ? 6 : c.power ? 4 : 1);
        ASSERT_TRUE(driver().Tap(Choice("close")));
        ASSERT_TRUE(WaitGone("BuildChoiceUI"));
    }
    // A type offered when the choice opened but no longer: its item is uncovered, yet refuses.
    Game().PowerMTake = {1, 0, 0};
    Game().GetHouseData(12)->HouseType = EHouseType_null;
    ASSERT_TRUE(OpenChoice());
    ASSERT_FALSE(driver().IsShown(Choice("info/Grid/4/mask")));
    Game().PowerMTake = {0, 0, 0};
    ASSERT_TRUE(driver().Tap(Choice(Item(4))));
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(Marked(), 1);
}

// Opening the choice again while it closes builds a fresh panel (workshop selected, taking taps)
// that the first panel's late removal leaves standing.
TEST_F(BuildChoiceUITest, OpeningWhileClosingBuildsAFreshPanel) {
    StartRun();
    ASSERT_TRUE(OpenChoice());
    ASSERT_TRUE(driver().Tap(Choice(Item(3))));
    EXPECT_EQ(Selected(), 3);
    ASSERT_TRUE(driver().Tap(Choice("close")));
    Seam<HouseScreens>::Get().BuildChoiceUIOpen(kRoom);
    driver().RunFor(1.5);
    ASSERT_TRUE(driver().IsShown(Choice("info/buildButton")));
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(Marked(), 1);
    ASSERT_TRUE(driver().Tap(Choice(Item(2))));
    EXPECT_EQ(Selected(), 2);
    ASSERT_TRUE(driver().Tap(Choice("bg")));
    ASSERT_TRUE(WaitGone("BuildChoiceUI"));
    EXPECT_EQ(BuildChoiceUI::Instance().mono.get(), nullptr);
}

// Two quick taps on the choice's build button leave one builder screen, with empty slots.
TEST_F(BuildChoiceUITest, DoubleTapOnBuildLeavesOneBuilderScreen) {
    StartRun();
    ASSERT_TRUE(OpenChoice());
    ASSERT_TRUE(driver().Tap(Choice("info/buildButton")));
    driver().Tap(Choice("info/buildButton"));
    ASSERT_TRUE(driver().RunUntilShown(Builders("info/team/ButtonGo"), 20));
    driver().RunFor(1);
    engine::GameObject* parent = driver().FindAny("UIRoot_uipkg/Camera/UIParent");
    ASSERT_NE(parent, nullptr);
    int builders = 0;
    for (engine::Transform* child : parent->transform()->children())
        builders += child->gameObject()->name() == "BuildHouseUI" && !child->gameObject()->pendingDestroy();
    EXPECT_EQ(builders, 1);
    EXPECT_TRUE(driver().IsShown(Builders("info/team/ButtonGo")));
    EXPECT_TRUE(BuildHouseUI::Instance().teamIDList.empty());
}

// A room that is gone by the time of the build is logged and nothing is charged or typed.
TEST_F(BuildChoiceUITest, BuildingOnAMissingRoomChargesNothing) {
    StartRun();
    Game().happy = Game().metal = 100;
    engine::LogCapture log;
    Seam<HouseScreens>::Get().BuildChoiceUIOpen(99);
    ASSERT_TRUE(driver().RunUntilShown(Choice("info/buildButton"), 20));
    driver().RunFor(0.5);
    ASSERT_TRUE(OpenBuilders());
    ASSERT_TRUE(driver().Tap(Builders("info/ButtonAutoSetTeam")));
    ASSERT_TRUE(driver().Tap(Builders("info/team/ButtonGo")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BuildChoiceUI.BuildHouse: no room 99"));
    EXPECT_EQ(Game().happy, 100);
    EXPECT_EQ(Game().metal, 100);
    for (const auto& room : Game().HouseDataList)
        EXPECT_TRUE(room->HouseType == EHouseType_null || room->HouseType == EHouseType_Defense) << room->ID;
}
