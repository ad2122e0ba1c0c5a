/*
 * Drives the dialog for choosing a task at a map point with real taps and checks what the player
 * sees and which point and task reach the team selection. Path helpers turn a dialog-relative path
 * into a full scene path, and the fixture starts a fresh run before each test. Tests then prepare
 * a point, open the dialog for its id, tap, and read labels, visibility and the fields of
 * SetTeamUI. The dialogs are singletons that outlast one case, so a looping test closes them
 * before its next case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISprite.h"
#include "screens/ChoiceTaskUI.h"
#include "screens/SetTeamUI.h"
#include "tables/Language.h"
#include "tests/e2e/ExpeditionFixture.h"
#include "tests/e2e/ShotPixels.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"
#include "world/WorldTypes.h"

namespace {

// The three helpers differ only in the dialog root they prepend: Choice("info/1") names the first
// task button, Team("info") the body of the team selection, Box("infoLabel") the text of the
// confirmation.
std::string Choice(const std::string& path) {
    return std::string("UIRoot_uipkg/Camera/UIParent/ChoiceTaskUI/") + path;
}
std::string Team(const std::string& path) {
    return std::string("UIRoot_uipkg/Camera/UIParent/SetTeamUI/") + path;
}
std::string Box(const std::string& path) {
    return std::string("UIRoot_uipkg/Camera/UIParent/MessageBoxUI/") + path;
}

}  // namespace

// The task choice of a map point, tapped through the driver on a started run.
class ChoiceTaskUITest : public ExpeditionFixture {
protected:
    void SetUp() override {
        ExpeditionFixture::SetUp();
        StartRun(1);
    }

    // Closes the team selection and the task choice.
    void CloseBoth() {
        // The team selection stands above the task choice, so it has to go first. A failed ASSERT
        // here leaves only this helper, not the test that called it.
        ASSERT_TRUE(driver().Tap(Team("info/close")));
        ASSERT_TRUE(driver().WaitFor(
            "the team selection closes", [this] { return Gone(Team("info")); }, 40));
        ASSERT_TRUE(driver().Tap(Choice("close")));
        ASSERT_TRUE(driver().WaitFor(
            "the task choice closes", [this] { return Gone(Choice("info")); }, 10));
    }
};

// What a task button does for each state of the point: the team selection at once, or a fixed
// confirmation first whose Cancel leaves the task choice as it was and whose OK opens the team.
TEST_F(ChoiceTaskUITest, TaskOffersPerPointState) {
    IdleSurvivors(3);
    // One row is the state of a point, the button tapped and the question expected. The task value
    // doubles as the button's name under "info/".
    struct Case {
        const char* what;
        bool scouted;
        int people, metal, food, items;
        int task;
        const char* ask;  // nullptr: no confirmation
    };
    // The rows show that an unscouted point is not questioned even when it is empty, because the
    // player cannot know that yet. Once scouted, recruiting asks only at 0 people, and searching
    // asks when metal, food and items are all 0: 3 people alone still ask, 2 items alone do not.
    const Case cases[] = {
        {"unscouted, scout", false, 2, 3, 4, 0, ETask_See, nullptr},
        {"unscouted and empty, recruit", false, 0, 0, 0, 0, ETask_Call, nullptr},
        {"unscouted and empty, search", false, 0, 0, 0, 0, ETask_Search, nullptr},
        {"scouted, scout again", true, 2, 3, 4, 1, ETask_See, ChoiceTaskUI::kAskScoutAgain},
        {"scouted with people, recruit", true, 2, 0, 0, 0, ETask_Call, nullptr},
        {"scouted without people, recruit", true, 0, 5, 5, 1, ETask_Call, ChoiceTaskUI::kAskRecruitEmpty},
        {"scouted with equipment only, search", true, 0, 0, 0, 2, ETask_Search, nullptr},
        {"scouted with food, search", true, 0, 0, 4, 0, ETask_Search, nullptr},
        {"scouted with people only, search", true, 3, 0, 0, 0, ETask_Search, ChoiceTaskUI::kAskSearchEmpty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto point = Point(c.scouted, c.people, c.metal, c.food, c.items);
        ASSERT_NE(point, nullptr);
        OpenTaskChoice(point->ID);
        const std::string button = Choice("info/" + std::to_string(c.task));
        ASSERT_TRUE(driver().Tap(button));
        if (c.ask != nullptr) {
            ASSERT_TRUE(driver().RunUntilShown(Box("ButtonCancle"), 20));
            EXPECT_TRUE(driver().ExpectText(Box("infoLabel"), c.ask));
            // The team selection must wait for the answer, so it may not be up behind the box.
            EXPECT_FALSE(driver().IsShown(Team("info")));
            ASSERT_TRUE(driver().Tap(Box("ButtonCancle")));
            ASSERT_TRUE(driver().WaitFor(
                "the box closes", [this] { return Gone(Box("infoLabel")); }, 20));
            // A few more steps give a team selection wrongly opened by Cancel time to appear
            // before its absence is checked.
            driver().Step(4);
            EXPECT_FALSE(driver().IsShown(Team("info"))) << "Cancel opens nothing";
            EXPECT_TRUE(driver().IsShown(Choice("info/1"))) << "Cancel keeps the task choice";
            // The second tap on the same button also proves that Cancel left the task choice
            // usable, and it brings the box back for the OK path.
            ASSERT_TRUE(driver().Tap(button));
            ASSERT_TRUE(driver().RunUntilShown(Box("ButtonConfim"), 20));
            ASSERT_TRUE(driver().Tap(Box("ButtonConfim")));
        }
        // Rows with and without a confirmation meet here and must end in the same state.
        ASSERT_TRUE(TeamShown());
        EXPECT_EQ(SetTeamUI::Instance().sceneId, point->ID);
        EXPECT_EQ(SetTeamUI::Instance().taskType, c.task);
        EXPECT_FALSE(SetTeamUI::Instance().bHelpType);
        EXPECT_TRUE(driver().IsShown(Choice("info/1"))) << "the task choice stays beneath";
        CloseBoth();
    }
}

// The tip: name, danger colour and word, and the stock when scouted or the ten marks when not; in
// traditional Chinese and English the buttons and headings are relabelled, the tasks underlined.
TEST_F(ChoiceTaskUITest, TipShowsWhatIsKnownInEachLanguage) {
    // The type picks the danger sprite and word: 0 green, 1 yellow, 2 red.
    struct Case {
        int language;
        bool scouted;
        int people, metal, food;
        int type;
        const char* sprite;
    };
    const Case cases[] = {
        {1, true, 1, 0, 2, 0, "green"},  {1, false, 1, 1, 1, 1, "yellow"}, {2, true, 0, 3, 0, 2, "red"},
        {3, true, 2, 2, 0, 1, "yellow"}, {3, false, 0, 0, 1, 0, "green"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + (c.scouted ? " scouted " : " unscouted ") + c.sprite);
        // The language is set before the dialog opens, so that the captions filled in on opening
        // are already in it.
        Language::Type = c.language;
        auto point = Point(c.scouted, c.people, c.metal, c.food, 0);
        ASSERT_NE(point, nullptr);
        point->Type = c.type;
        OpenTaskChoice(point->ID);
        EXPECT_TRUE(driver().ExpectText(Choice("tip/title"), point->GetName()));
        EXPECT_EQ(SpriteAt(Choice("tip/1/type")), c.sprite);
        const int word = c.type == 0 ? Language::putong : c.type == 1 ? Language::maoxian : Language::weixian;
        EXPECT_TRUE(driver().ExpectText(Choice("tip/1/type/Label"), Language::GetLanguage(word)));
        // Exactly one of the two blocks is up: the stock for a scouted point, the row of marks for
        // an unscouted one.
        EXPECT_EQ(driver().IsShown(Choice("tip/2/info")), c.scouted);
        EXPECT_EQ(driver().IsShown(Choice("tip/2/noinfo")), !c.scouted);
        if (c.scouted) {
            // A stock entry is shown only above zero. The first row has 1 person, 0 metal and 2
            // food, so entries 1 and 3 are up and entry 2 is hidden.
            EXPECT_EQ(driver().IsShown(Choice("tip/2/info/1")), c.people > 0);
            EXPECT_EQ(driver().IsShown(Choice("tip/2/info/2")), c.metal > 0);
            EXPECT_EQ(driver().IsShown(Choice("tip/2/info/3")), c.food > 0);
        } else {
            EXPECT_EQ(driver().LabelText(Choice("tip/2/noinfo")), "？？？？？？？？？？");
        }
        // Language 1 is compared with literal captions, the other two with the language table, so
        // a mix-up between the two sources shows.
        if (c.language == 1) {
            EXPECT_EQ(driver().LabelText(Choice("info/1/Label")), "[u]侦察");
            EXPECT_EQ(driver().LabelText(Choice("ButtonCancle/Label")), "取消");
            EXPECT_EQ(driver().LabelText(Choice("info/Label")), "选择任务:");
        } else {
            EXPECT_EQ(driver().LabelText(Choice("info/1/Label")),
                      "[u]" + Language::GetLanguage(Language::zhencha));
            EXPECT_EQ(driver().LabelText(Choice("info/2/Label")),
                      "[u]" + Language::GetLanguage(Language::souxun));
            EXPECT_EQ(driver().LabelText(Choice("info/3/Label")),
                      "[u]" + Language::GetLanguage(Language::zhaomu));
            EXPECT_EQ(driver().LabelText(Choice("ButtonCancle/Label")),
                      Language::GetLanguage(Language::Cancle));
            EXPECT_EQ(driver().LabelText(Choice("info/Label")), Language::GetLanguage(149) + ":");
            EXPECT_EQ(driver().LabelText(Choice("Sprite/Label")), Language::GetLanguage(154));
            EXPECT_EQ(driver().LabelText(Choice("tip/1/Label1")), Language::GetLanguage(Language::weixian1));
            EXPECT_EQ(driver().LabelText(Choice("tip/2/Label1")), Language::GetLanguage(Language::qingbao));
        }
        // Only the first row is both language 1 and scouted, so the picture is written once.
        if (c.language == 1 && c.scouted) driver().Screenshot(ShotFile("team-choice-1280.png"));
        ASSERT_TRUE(driver().Tap(Choice("ButtonCancle")));
        ASSERT_TRUE(driver().WaitFor(
            "the task choice closes", [this] { return Gone(Choice("info")); }, 10));
    }
    EXPECT_FALSE(driver().IsShown(Team("info"))) << "closing sends nobody";
}

// A point id naming no point: logged, and the task choice does not stay.
TEST_F(ChoiceTaskUITest, AnUnknownPointIsLoggedAndClosed) {
    // Both messages are named before the open that causes them, as this test provokes the errors
    // on purpose.
    allowed_ = {"GetSceneData  notFind id=99999", "ChoiceTaskUI.Awake: no map point 99999"};
    engine::LogCapture log;
    ChoiceTaskUI::Instance().Open(99999);
    driver().Step(4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ChoiceTaskUI.Awake: no map point 99999"));
    EXPECT_FALSE(driver().IsShown(Choice("info/1")));
    EXPECT_FALSE(driver().IsShown(Team("info")));
}

// Opening the task choice for another point while one stands builds it anew: the name shown and
// the point the tasks go to are the new point's.
TEST_F(ChoiceTaskUITest, OpeningAgainShowsTheNewPoint) {
    IdleSurvivors(2);
    MapDataManager& maps = MapDataManager::Instance();
    std::vector<std::shared_ptr<MapSceneData>> points;
    // The first point taken needs a name that is not empty, and later ones a name unlike the
    // first's. That makes the titles of points[0] and points[1] differ, without which the title
    // check could not tell the old dialog from the new.
    for (int map : maps.MapOpenIDList)
        for (const auto& s : maps.GetSceneDataListByMapId(map))
            if (!s->BSafeHouse && s->GetName() != (points.empty() ? "" : points.front()->GetName()))
                points.push_back(s);
    ASSERT_GE(points.size(), 2u);
    // Unscouted points raise no question on scouting, so the tap on "info/1" below leads straight
    // to the team selection.
    for (const auto& p : points) p->BSee = false;
    OpenTaskChoice(points[0]->ID);
    ASSERT_TRUE(driver().ExpectText(Choice("tip/title"), points[0]->GetName()));
    OpenTaskChoice(points[1]->ID);
    driver().Step(2);
    EXPECT_TRUE(driver().ExpectText(Choice("tip/title"), points[1]->GetName()));
    int panels = 0;
    // The replaced panel may still hang under the parent while it waits to be destroyed, so only
    // panels not pending destruction count. Each match adds 1.
    for (engine::Transform* child : driver().FindAny("UIRoot_uipkg/Camera/UIParent")->transform()->children())
        panels += child->gameObject()->name() == "ChoiceTaskUI" && !child->gameObject()->pendingDestroy();
    EXPECT_EQ(panels, 1);
    ASSERT_TRUE(driver().Tap(Choice("info/1")));
    ASSERT_TRUE(TeamShown());
    EXPECT_EQ(SetTeamUI::Instance().sceneId, points[1]->ID);
}
