/*
 * Drives the room building screens by taps and checks what they show against the game data behind
 * them. A test starts a run, opens the room type choice and from there the builder screen, which
 * has to come second because its opening button sits on the choice. Taps go to paths made by Entry
 * and Slot, and the results are compared with GameData and with the screen's teamIDList. Idle
 * survivors are read once near the start and later steps index into that snapshot, since a
 * finished build takes people out of the live list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UITexture.h"
#include "scene/HeroManager.h"
#include "scene/House.h"
#include "scene/HouseManager.h"
#include "screens/BuildHouseUI.h"
#include "tables/Language.h"
#include "tests/e2e/BuildScreensFixture.h"
#include "tests/e2e/ShotPixels.h"
#include "ui/HeroBodyRenderUI.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/WorldTypes.h"

namespace {

GameData& Game() {
    return GameData::Instance();
}

// Keeps the order of GetNullTaskHeroList, which the tests rely on: the first id is the one
// expected to be highlighted on opening, and the automatic choice is expected to fill slots in
// this order. The ids are copied, so a caller's list stays the same when survivors become busy.
std::vector<int> IdleIds() {
    std::vector<int> ids;
    for (const auto& h : Game().GetNullTaskHeroList()) ids.push_back(h->ID);
    return ids;
}

// An id with no survivor gives an empty name instead of a null dereference, so a wrong id shows up
// as a text mismatch.
std::string NameOf(int id) {
    auto hero = Game().GetHeroDataByID(id);
    return hero ? hero->GetName() : "";
}

}  // namespace

// The builder screen over the room type choice, tapped through the driver.
class BuildHouseUITest : public BuildScreensFixture {
protected:
    // A new run with a kitchen selected and the builder screen open.
    void OpenForKitchen() {
        // Both stores are set before the choice opens and are high enough for the kitchen, which
        // takes 70 morale and 60 metal in the build test. The helper returns void because the
        // ASSERT macros leave the function with a plain return.
        StartRun();
        Game().happy = 90;
        Game().metal = 90;
        ASSERT_TRUE(OpenChoice());
        ASSERT_TRUE(driver().Tap(Choice("info/Grid/3")));
        ASSERT_TRUE(OpenBuilders());
    }
    // Entries are keyed by survivor id while slots are keyed by position, 1 to 3. Both paths are
    // relative and need Builders() around them before the driver can find them.
    static std::string Entry(int id) { return "info/ScrollViewr/Grid/" + std::to_string(id); }
    static std::string Slot(int n) { return "info/team/Grid/" + std::to_string(n); }

    // The names the three slots show.
    std::vector<std::string> Slots() {
        std::vector<std::string> out;
        for (int n = 1; n <= 3; ++n) out.push_back(driver().PlainText(Builders(Slot(n) + "/Label")));
        return out;
    }
    // Pads with the text an empty slot shows, so the result lines up with Slots(). Names({}) is
    // that text three times, and two ids give two names and one filler. The order of ids matters,
    // as slot 1 is compared with the first.
    std::vector<std::string> Names(const std::vector<int>& ids) {
        std::vector<std::string> out;
        for (int id : ids) out.push_back(NameOf(id));
        while (out.size() < 3) out.push_back(Language::GetLanguage(Language::kongque));
        return out;
    }
    // The entry the highlight sits on: its survivor id, 0 for none.
    int Highlighted() {
        // Searches the survivors who are idle at the time of the call and returns the first whose
        // mask is shown.
        for (int id : IdleIds())
            if (driver().IsShown(Builders(Entry(id) + "/mask"))) return id;
        return 0;
    }
    // Slots count from 1, which leaves 0 free to mean that no slot is marked.
    int MarkedSlot() {
        for (int n = 1; n <= 3; ++n)
            if (driver().IsShown(Builders(Slot(n) + "/mask"))) return n;
        return 0;
    }
};

// Choosing builders: the first idle survivor is pressed on opening; adding hides his entry and marks
// his slot; a fourth is refused; removing slot 1 moves the others up and presses the removed one's
// entry; the automatic choice fills the free slots in idle order; building needs exactly three.
TEST_F(BuildHouseUITest, BuildersAreChosenIntoThreeSlots) {
    OpenForKitchen();
    const std::vector<int> idle = IdleIds();
    // The steps below index as far as idle[4], so five survivors are the least this test can run
    // with.
    ASSERT_GE(idle.size(), 5u);
    for (int id : idle) EXPECT_TRUE(driver().IsShown(Builders(Entry(id)))) << id;
    EXPECT_EQ(Highlighted(), idle[0]);
    auto first = Game().GetHeroDataByID(idle[0]);
    EXPECT_TRUE(driver().ExpectText(Builders("info/heroinfo/level"), std::to_string(first->Level)));
    // Labels count from 1 and attributes from 0: label 4 is compared with GetAttValue(3).
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(driver().ExpectText(Builders("info/heroinfo/att/" + std::to_string(n)),
                                        std::to_string(first->GetAttValue(n - 1))));
    EXPECT_EQ(Slots(), Names({}));
    EXPECT_FALSE(HeroManager::Instance().BUpdate) << "the walkers stand still";

    struct Step {
        const char* what;
        std::string tap;
        std::vector<int> team;  // by index into the idle list
        int toast;              // 0: none
        int marked;             // slot marked, 0 none
    };
    // Captures the idle snapshot by reference and is used while the table is built, so the steps
    // hold finished paths.
    auto button = [&](size_t k) { return Entry(idle[k]) + "/Button"; };
    // The steps form one sequence, each starting from the team the last one left, so reordering
    // them changes the expected values. Adding idle 1 and 3 gives {1, 3}; removing slot 1 leaves
    // {3}, now in slot 1; the automatic choice keeps 3 and appends 0 and 1, the first idle
    // survivors not yet chosen, giving {3, 0, 1}.
    const std::vector<Step> steps = {
        {"build with no builder", "info/team/ButtonGo", {}, Language::buildtip, 0},
        {"add the second idle", button(1), {1}, 0, 1},
        {"add the fourth idle", button(3), {1, 3}, 0, 2},
        {"build with two", "info/team/ButtonGo", {1, 3}, Language::buildtip2, 2},
        {"remove slot 1", Slot(1) + "/Label", {3}, 0, 0},
        {"tap an empty slot", Slot(3) + "/Label", {3}, 0, 0},
        {"automatic choice", "info/ButtonAutoSetTeam", {3, 0, 1}, 0, 0},
        {"automatic choice when full", "info/ButtonAutoSetTeam", {3, 0, 1}, 0, 0},
        {"add a fourth builder", button(4), {3, 0, 1}, Language::renyuanyiman, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Counted before the tap because toasts from earlier steps may still be on screen; the
        // check is for exactly one more, not for any at all.
        const int before = s.toast ? ToastCount(s.toast) : 0;
        ASSERT_TRUE(driver().Tap(Builders(s.tap)));
        std::vector<int> ids;
        for (int k : s.team) ids.push_back(idle[static_cast<size_t>(k)]);
        // A vector comparison also checks the order, so a survivor landing in the wrong slot fails
        // here as well as in the slot names.
        EXPECT_EQ(BuildHouseUI::Instance().teamIDList, ids);
        EXPECT_EQ(Slots(), Names(ids));
        EXPECT_EQ(MarkedSlot(), s.marked);
        if (s.toast) {
            EXPECT_EQ(ToastCount(s.toast), before + 1);
        }
        // Covers the whole snapshot in both directions: a chosen survivor's entry must be hidden,
        // and one who was removed or refused must be on show again.
        for (int id : idle) {
            const bool chosen = std::find(ids.begin(), ids.end(), id) != ids.end();
            EXPECT_EQ(driver().IsShown(Builders(Entry(id))), !chosen) << "entry " << id;
        }
        // The step is recognised by its text, so renaming it in the table would silently drop this
        // check. Converting to std::string compares the characters and not two pointers.
        if (std::string(s.what) == "remove slot 1") {
            EXPECT_EQ(Highlighted(), idle[1]) << "pressed again";
        }
    }
    // Closing forgets the builders; the choice stays with its selection.
    ASSERT_TRUE(driver().Tap(Builders("info/close")));
    ASSERT_TRUE(WaitGone("BuildHouseUI"));
    EXPECT_TRUE(HeroManager::Instance().BUpdate);
    // 70 is the same amount the build test sees leave morale (90 to 20), so the kitchen is still
    // the selected type.
    EXPECT_TRUE(driver().ExpectText(Choice("info/need/2"), "70"));
    ASSERT_TRUE(OpenBuilders());
    EXPECT_EQ(Slots(), Names({}));
    EXPECT_TRUE(BuildHouseUI::Instance().teamIDList.empty());
    for (int id : idle) EXPECT_TRUE(driver().IsShown(Builders(Entry(id))));
}

// With only two idle survivors the automatic choice fills two slots and building is refused.
TEST_F(BuildHouseUITest, TwoIdleSurvivorsAreNotEnough) {
    StartRun();
    auto idle = Game().GetNullTaskHeroList();
    ASSERT_GE(idle.size(), 3u);
    // The list was taken before the change, so it still holds everyone while the survivors from
    // the third on are made busy. At least three are required above, otherwise this loop would do
    // nothing. It runs before the screens open, so they start with two idle people.
    for (size_t k = 2; k < idle.size(); ++k) idle[k]->AP = 1;
    ASSERT_TRUE(OpenChoice());
    ASSERT_TRUE(OpenBuilders());
    ASSERT_TRUE(driver().Tap(Builders("info/ButtonAutoSetTeam")));
    // Names fills the third place with the empty slot text, so this also checks that nobody was
    // put there.
    EXPECT_EQ(Slots(), Names({idle[0]->ID, idle[1]->ID}));
    ASSERT_TRUE(driver().Tap(Builders("info/team/ButtonGo")));
    EXPECT_TRUE(Toasted(Language::buildtip2));
    EXPECT_EQ(Game().GetHouseData(kRoom)->HouseType, EHouseType_null);
}

// Building (tapped twice): the room is typed at once and built once, morale and metal are charged
// once, the HUD shows the new stores and power, the builders are busy for the day, both screens
// close, and the room view plays its build.
TEST_F(BuildHouseUITest, BuildingTypesTheRoomAndChargesItOnce) {
    OpenForKitchen();
    const std::vector<int> idle = IdleIds();
    // Read before building so the power check can be relative: the kitchen must add exactly 10 to
    // whatever the shelter already used.
    const int powerBefore = Game().GetPowerUse();
    ASSERT_TRUE(driver().Tap(Builders("info/ButtonAutoSetTeam")));
    // A copy, because teamIDList is emptied when the screen closes and the builders are still
    // needed for the checks below.
    const std::vector<int> builders = BuildHouseUI::Instance().teamIDList;
    ASSERT_EQ(builders, std::vector<int>(idle.begin(), idle.begin() + 3));
    ASSERT_TRUE(driver().Tap(Builders("info/team/ButtonGo")));
    // The result of the second tap is left unchecked, as the screen may already be on its way out;
    // what counts is that the stores below show one charge.
    driver().Tap(Builders("info/team/ButtonGo"));
    EXPECT_EQ(Game().GetHouseData(kRoom)->HouseType, EHouseType_kitchen);
    // 90 less 70 leaves 20 morale, and 90 less 60 leaves 30 metal. A second charge would change
    // both figures.
    EXPECT_EQ(Game().happy, 20);
    EXPECT_EQ(Game().metal, 30);
    EXPECT_EQ(Game().GetPowerUse(), powerBefore + 10);
    EXPECT_TRUE(driver().ExpectText(std::string(kHud) + "AnchorT/left/happy/Label", "20"));
    EXPECT_TRUE(driver().ExpectText(std::string(kHud) + "AnchorT/left/metal/Label", "30"));
    EXPECT_TRUE(driver().ExpectText(std::string(kHud) + "AnchorT/left/power/Label",
                                    std::to_string(powerBefore + 10) + "/" + std::to_string(Game().GetPowerMax())));
    for (int id : builders) {
        // The builders' State stays HState_null, so it is their AP of 99 that marks them busy; the
        // idle list below has to leave them out on that ground.
        EXPECT_EQ(Game().GetHeroDataByID(id)->AP, 99) << id;
        EXPECT_EQ(Game().GetHeroDataByID(id)->State, HState_null) << id;
    }
    const std::vector<int> left = IdleIds();
    for (int id : builders) EXPECT_EQ(std::find(left.begin(), left.end(), id), left.end()) << id;
    // Exactly three fewer, so the build made nobody else busy.
    EXPECT_EQ(left.size(), idle.size() - 3);
    ASSERT_TRUE(WaitGone("BuildHouseUI"));
    ASSERT_TRUE(WaitGone("BuildChoiceUI"));
    EXPECT_TRUE(HeroManager::Instance().BUpdate);

    auto view = HouseManager::Instance().GetHouse(kRoom);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->houseType, EHouseType_kitchen);
    // Waits for the effect to exist before running on, so the 3 and 5 that follow are counted from
    // its start: the first picture falls during the build, and after 8 in all the effect must be
    // gone.
    EXPECT_TRUE(driver().WaitFor(
        "the build effect", [&] { return view->BuildEffect.get() != nullptr; }, 40));
    driver().RunFor(3);
    EXPECT_TRUE(driver().Screenshot(ShotFile("build-shelter-building-1280x720.png")));
    driver().RunFor(5);
    EXPECT_EQ(view->BuildEffect.get(), nullptr) << "the build has finished";
    EXPECT_TRUE(driver().Screenshot(ShotFile("build-shelter-built-1280x720.png")));
    EXPECT_TRUE(ShotPixels::Load(ShotFile("build-shelter-built-1280x720.png")).Filled());
}

// Both screens drawn with a realistic state at 16:9 and 4:3, and in English.
TEST_F(BuildHouseUITest, ScreensAreDrawnAtBothSizes) {
    struct Size {
        int w, h, language;
    };
    for (const Size& size : {Size{1280, 720, 1}, Size{1024, 768, 1}, Size{1280, 720, 3}}) {
        SCOPED_TRACE(size.w);
        StartRun(size.w, size.h);
        Language::Type = size.language;
        Game().PowerMTake = {1, 0, 0};
        // 55 metal is 5 short of the 60 the kitchen costs, so the first picture shows a type that
        // can't be paid for. The builders are then opened from Grid/2.
        Game().metal = 55;
        ASSERT_TRUE(OpenChoice());
        ASSERT_TRUE(driver().Tap(Choice("info/Grid/3")));
        // 1280x720 is drawn in two languages, and without the suffix the third pass would
        // overwrite the pictures of the first.
        const std::string tag =
            std::to_string(size.w) + "x" + std::to_string(size.h) + (size.language == 3 ? "-en" : "");
        ASSERT_TRUE(driver().Screenshot(ShotFile("build-choice-") + tag + ".png"));
        EXPECT_TRUE(ShotPixels::Load(ShotFile("build-choice-") + tag + ".png").Filled());
        ASSERT_TRUE(driver().Tap(Choice("info/Grid/2")));
        ASSERT_TRUE(OpenBuilders());
        const std::vector<int> idle = IdleIds();
        // Two of the three slots are filled, so the picture shows taken and empty slots together.
        ASSERT_TRUE(driver().Tap(Builders(Entry(idle[1]) + "/Button")));
        ASSERT_TRUE(driver().Tap(Builders(Entry(idle[2]) + "/Button")));
        driver().RunFor(0.3);
        // The portrait shows the rig's picture, and the rig films a survivor at a readable size.
        auto* tex = driver().FindAny(Builders("info/heroinfo/body"))->GetComponent<engine::UITexture>();
        ASSERT_NE(tex, nullptr);
        ASSERT_NE(tex->renderTexture(), nullptr);
        EXPECT_EQ(tex->renderTexture(), HeroBodyRenderUI::Instance().renderTexture());
        // Drawing has to come before the texture's contents are read, since the portrait is filmed
        // as part of it. The same list serves the icon checks below.
        const engine::DrawList list = driver().Draw();
        bool survivor = false;
        // One drawn part of the survivor more than 40 high is enough; a rig filming from too far
        // away would yield only smaller ones.
        for (const auto& c : tex->renderTexture()->contents().commands)
            survivor = survivor || (c.object.find("Hero_modelpkg") != std::string::npos && c.rect.h > 40);
        EXPECT_TRUE(survivor);
        // Each ability's icon stands clear of its number, and of the other abilities' numbers.
        auto drawn = [&](const std::string& path) {
            // Joins the rectangles of the visible commands drawn for exactly this path. Nothing
            // visible gives a box of zero width, which the ASSERT_GT checks below turn into a
            // failure.
            engine::DrawRect box{};
            bool any = false;
            for (const engine::DrawCommand& c : list.commands) {
                if (c.object != path || c.color.a <= 0.01f || c.rect.w <= 0) continue;
                // The first rectangle replaces the zero box; enclosing it instead would stretch
                // the result to the screen's origin.
                if (!any) box = c.rect;
                box.Enclose(c.rect);
                any = true;
            }
            return box;
        };
        const std::string att = Builders("info/heroinfo/att/");
        for (int i = 1; i <= 4; ++i) {
            const engine::DrawRect icon = drawn(att + "i" + std::to_string(i));
            ASSERT_GT(icon.w, 0) << i;
            for (int n = 1; n <= 4; ++n) {
                const engine::DrawRect number = drawn(att + std::to_string(n));
                ASSERT_GT(number.w, 0) << n;
                // Side by side needs a gap of 2, while one above the other may touch. An icon at x
                // 100 and 20 wide clears a number starting at 122 but not one at 121, unless their
                // rows don't overlap.
                const bool apart = icon.x + icon.w + 2 <= number.x || number.x + number.w + 2 <= icon.x ||
                                   icon.y + icon.h <= number.y || number.y + number.h <= icon.y;
                EXPECT_TRUE(apart) << "icon " << i << " meets number " << n;
            }
        }
        ASSERT_TRUE(driver().Screenshot(ShotFile("build-builders-") + tag + ".png"));
        EXPECT_TRUE(ShotPixels::Load(ShotFile("build-builders-") + tag + ".png").Filled());
    }
}
