/*
 * Plays the night's event dialogs from opening to their consequences: trades, video rewards, calls
 * for help, rescues and the attack on the shelter. Each test starts with a run whose night is open
 * but held still, so no event of the night's own interferes. Dialogs are opened through the
 * WorldScreens seam, answered by taps, and then judged by the shared GameData, the battle
 * playback's inputs and the toasts. Sending relief leads from the dialog through the team
 * selection to the playback. After a settled dialog the tests wait for the night to resume and
 * hold it again, since a running night would disturb the next case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Seam.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/testing/Finger.h"
#include "engine/testing/TapTarget.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "flow/GameRun.h"
#include "platform/RewardedAdManager.h"
#include "screens/BattleUI.h"
#include "screens/EventUI.h"
#include "screens/MapUI.h"
#include "screens/NightUI.h"
#include "screens/SetTeamUI.h"
#include "scene/Hero.h"
#include "scene/HeroManager.h"
#include "tables/Language.h"
#include "tests/e2e/ExpeditionFixture.h"
#include "tests/e2e/ShotPixels.h"
#include "tests/platform/ScriptedAdSdk.h"
#include "ui/PopWordUI.h"
#include "ui/ScreenOpener.h"
#include "ui/UIBehaviourBase.h"
#include "world/EquipItem.h"
#include "world/GameData.h"
#include "world/GameEventManager.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"
#include "world/TaskData.h"
#include "world/WorldScreens.h"
#include "world/WorldTypes.h"

namespace {

// The first two prefixes end in a slash and take a child path directly. The others name a whole
// screen, so a child needs its own slash, as in kBattle + "/battle".
const std::string kHud = "UIRoot_uipkg/Camera/UIParent/MainUI/";
const std::string kEvent = "UIRoot_uipkg/Camera/UIParent/EventUI/";
const std::string kBattle = "UIRoot_uipkg/Camera/UIParent/BattleUI";
const std::string kEnding = "UIRoot_uipkg/Camera/UIParent/EndMovieUI";
const std::string kGameOver = "UIRoot_uipkg/Camera/UIParent/GameOverUI";
const std::string kToasts = "UIRoot_uipkg/Camera/UITips/PopWordUI";

// The item handed over by deal 0 of the trader; deal 1 gives food instead.
constexpr int kTraderItem = 40;
constexpr int kFinalPoint = 93;

std::string At(const std::string& path) {
    return kEvent + path;
}

GameData& Game() {
    return GameData::Instance();
}

// Every piece owned is an entry of its own in the list, so duplicates add up and a purchase shows
// as a difference of one.
int ItemCount(int id) {
    int n = 0;
    for (const auto& item : Game().EquipItemList)
        if (item->ID == id) ++n;
    return n;
}

}  // namespace

// The event dialog on a started run, opened as the world opens it and tapped through the driver.
class EventUITest : public ExpeditionFixture {
protected:
    void SetUp() override {
        ExpeditionFixture::SetUp();
        StartNight();
    }

    // A new run started from the title, its HUD up and its night open and held.
    void StartNight() {
        // Kept apart from SetUp because a test that relaunches the game at another screen size has
        // to come through here again.
        StartRun(1);
        // A guard posted, so that End Day asks nothing.
        GameFixture::PostGuard();
        ASSERT_TRUE(driver().Tap(kHud + "AnchorBL/nextDay"));
        ASSERT_TRUE(driver().WaitFor("the night runs", [] { return NightRuns(); }, 120));
        HoldNight();
    }

    // The night's clock and events stand still, at the start of the night, as under a dialog.
    static void HoldNight() {
        // NightGoesOn can only recognise a restarted night if NightRuns was false before, so the
        // night has to be stopped before a dialog is opened and settled.
        NightUI::Instance().Stop();
        NightUI::Instance().time = 60;
    }
    // A night panel that is not built yet has no behaviour, which counts as not running; this lets
    // callers poll from the moment they ask for the night.
    static bool NightRuns() {
        UIBehaviourBase* behaviour = NightUI::Instance().mono.get();
        return behaviour != nullptr && behaviour->UpdateAction != nullptr;
    }
    // Settling the dialog lets the night go on; the test holds it again.
    ::testing::AssertionResult NightGoesOn() {
        ::testing::AssertionResult on = driver().WaitFor("the night goes on", [] { return NightRuns(); }, 40);
        // The hold is renewed even when the wait failed, and the wait's own result is handed back
        // afterwards.
        HoldNight();
        return on;
    }

    // Adds two messages to those the base fixture accepts: the lookup of id 4242, which the
    // shelter attack test puts on the guard list, and the refusal of a second answer from the team
    // selection.
    bool Expected(const std::string& message) const override {
        return ExpeditionFixture::Expected(message) || message == "GetHeroDataByID not find herodata id=4242" ||
               message == "EventUI.HelpTeamBack: no help call or rescue is open";
    }

    WorldScreens& world() { return Seam<WorldScreens>::Get(); }

    // Up and Gone are not opposites. Up needs the dialog to be visible, while Gone needs its
    // object to have left the scene, so a dialog that exists but is hidden is neither.
    bool Up() { return driver().IsShown(kEvent + "info"); }
    bool Gone() { return driver().FindAny(kEvent + "info") == nullptr; }
    ::testing::AssertionResult WaitOpen() { return driver().RunUntilShown(At("info/tipLabel"), 20); }
    ::testing::AssertionResult WaitGone() {
        return driver().WaitFor("the event dialog closes", [this] { return Gone(); }, 20);
    }

    // The toasts up with the text.
    int Toasts(const std::string& text) {
        // A count rather than a yes or no lets a test tell a new toast from one still up from an
        // earlier case. Inactive children are skipped, and a missing toast screen counts as zero.
        engine::GameObject* toasts = driver().FindAny(kToasts);
        if (toasts == nullptr) return 0;
        int n = 0;
        for (engine::Transform* child : toasts->transform()->children()) {
            auto* label = child->GetComponent<engine::UILabel>();
            if (child->gameObject()->activeSelf() && label &&
                label->text == text)
                ++n;
        }
        return n;
    }
    bool Toasted(const std::string& text) { return Toasts(text) > 0; }

    // A level 1 survivor, unarmed, whose attack value is `attack`.
    std::shared_ptr<HeroData> Survivor(int id, int attack, int state = HState_null) {
        // The unarmed attack value is half of the first attribute, hence the doubling: an attack
        // of 10 is stored as 20. The survivor goes only into the roster and gets no actor here,
        // unlike those made by Guard.
        auto h = std::make_shared<HeroData>(id, 10);
        h->Level = 1;
        h->Att = {attack * 2, 0, 0, 0};
        h->State = state;
        h->HP = 100;
        Game().HeroDataList.push_back(h);
        return h;
    }

    std::shared_ptr<TaskData> Expedition(int scene, const std::vector<int>& team) {
        // The task refers to its team by id only, so the survivors have to be added to the roster
        // separately. Day starts at 2, which the declined final rescue later sees fall to 1.
        auto t = std::make_shared<TaskData>();
        t->SceneID = scene;
        t->TaskType = ETask_Search;
        t->Day = 2;
        t->HeroIDList = team;
        Game().TaskDataList.push_back(t);
        return t;
    }

    // The map of the point is open and the night begun again over it, as when the day ends.
    void NightOverPoint(int point) {
        // A temporary scene record is built from the point's id just to learn which map holds it.
        MapDataManager::Instance().OpenMap(MapSceneData(point).MapID);
        ScreenOpener::Open(EUILogicType::MapUI, {2});
        NightUI::Instance().Open();
        ASSERT_TRUE(driver().WaitFor("the night runs", [] { return NightRuns(); }, 80));
        HoldNight();
    }

    // Nobody guards the shelter.
    static void ClearGuards() {
        auto defence = Game().GetDefenceHouseData();
        if (!defence) return;
        // The ids are needed to find the survivors, so their states are reset before the list is
        // emptied. An id that belongs to nobody is passed over, which the made-up id 4242 relies
        // on.
        for (int id : defence->HeroIDList)
            if (auto h = Game().GetHeroDataByID(id)) h->SetState(HState_null, 0);
        defence->HeroIDList.clear();
    }

    // A guard of the defence room with an actor, from whom relief are chosen.
    int Guard(int attack) {
        // Returns the new guard's id, or 0 if no survivor could be added.
        auto hero = AddSurvivor(attack);
        if (!hero) return 0;
        PostGuard(hero);
        return hero->ID;
    }

    // The help-mode team selection stands over the dialog; the relief are sent from it.
    void SendRelief(const std::vector<int>& ids) {
        ASSERT_TRUE(TeamShown());
        EXPECT_TRUE(SetTeamUI::Instance().bHelpType);
        // Each survivor's entry in the grid is named after the survivor's id, so an id that is not
        // offered makes the tap fail.
        for (int id : ids)
            ASSERT_TRUE(driver().Tap(std::string(kTeam) + "info/ScrollViewr/Grid/" + std::to_string(id) + "/Button"));
        ASSERT_TRUE(driver().Tap(std::string(kTeam) + "info/team/ButtonGo"));
    }

    // The playback runs to its end and its return action.
    ::testing::AssertionResult PlayBattle() {
        ::testing::AssertionResult shown = driver().RunUntilShown(kBattle + "/battle", 40);
        // The playback must have been seen before its absence means anything: without this wait,
        // the check below would pass at once, before the playback was built.
        if (!shown) return shown;
        return driver().WaitFor("the playback ends",
                                [this] { return driver().FindAny(kBattle + "/battle") == nullptr; }, 2400);
    }

    // A tap on the widget whose finger lifts in the frame where `during` has happened.
    void TapWith(const std::string& path, const std::function<void()>& during) {
        // The target is located before the finger goes down. The callback runs after the press has
        // been processed and before the release is, so the event and the completed tap fall into
        // the same step.
        engine::TapTarget target = engine::TapTarget::Widget(driver().FindAny(path), path);
        ASSERT_TRUE(target.placed()) << path;
        engine::Finger finger;
        finger.Down(target.point());
        driver().Step();
        during();
        finger.Up(target.point());
        driver().Step();
    }
};

TEST_F(EventUITest, EachTypeShowsItsPictureTextAndButtons) {
    // A null picture means the event picture stays hidden, and its width and height are then not
    // compared.
    struct Case {
        int type;
        const char* picture;
        int width;
        int height;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
        int text;  // the fixed text, 0 for a text drawn from several
    };
    // Every path here is checked for every type, so a row also says what must be absent: the
    // robber dialog must show neither "info/go" nor "info/shop".
    const char* kAll[] = {"info/go", "info/cancle", "info/Next", "info/items", "info/tipLabel", "info/bigInfo",
                          "info/shop", "info/shopad", "info/Texture", "info/go/1"};
    const std::vector<Case> cases = {
        {Evnet_Help, "5000_texpkg", 450, 557, {"info/go", "info/cancle", "info/items", "info/tipLabel", "info/go/1"}, {}, 0},
        {Event_Robber, "5032_texpkg", 534, 572, {"info/Next", "info/bigInfo", "info/Texture"}, {}, 0},
        {Event_tianyinghaoguangbo, "5083_texpkg", 678, 397, {"info/Next", "info/bigInfo", "info/Texture"}, {}, 73},
        {Event_TeamRescue, "4985_texpkg", 435, 552, {"info/go", "info/cancle", "info/items", "info/tipLabel"}, {}, 0},
        {Event_SafeHouseBattle, nullptr, 0, 0, {"info/go", "info/tipLabel"}, {}, 0},
        {Event_HelpTeamLost, "5012_texpkg", 540, 431, {"info/Next", "info/tipLabel", "info/Texture"}, {}, 70},
        {Event_Power_info, "5086_texpkg", 616, 533, {"info/Next", "info/bigInfo"}, {}, 71},
        {Event_Hospital_info, "5086_texpkg", 616, 533, {"info/Next", "info/bigInfo"}, {}, 72},
        {Event_HelpTeamBack, "5009_texpkg", 580, 584, {"info/Next", "info/tipLabel"}, {}, 191},
        {Event_PH_take, "5086_texpkg", 616, 533, {"info/go", "info/cancle", "info/items", "info/go/1"}, {}, 58},
        {Event_tianying_Rescue, "5022_texpkg", 600, 692, {"info/go", "info/cancle", "info/items"}, {}, 61},
    };
    // The task's team needs a living member in the roster, since several of the dialogs are opened
    // with this expedition.
    Survivor(500, 10, HState_Task_Search);
    ASSERT_FALSE(MapDataManager::Instance().MapSceneDataList.empty());
    auto task = Expedition(MapDataManager::Instance().MapSceneDataList.front()->ID, {500});
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        // These four types concern a particular expedition and are opened with it; the rest need
        // only the type.
        if (c.type == Event_Robber || c.type == Event_TeamRescue || c.type == Event_PH_take ||
            c.type == Event_tianying_Rescue) {
            world().EventUIOpenTask(c.type, task);
        } else {
            world().EventUIOpen(c.type);
        }
        // WaitOpen would not do here, as it waits for the tip label, and some types show the big
        // text in its place.
        ASSERT_TRUE(driver().RunUntil([this] { return Up(); }, 20));
        driver().Step(3);
        for (const char* path : kAll) {
            bool want = false;
            // Going through std::string compares the characters; comparing the two pointers would
            // depend on where the literals are stored.
            for (const char* s : c.shown) want = want || std::string(s) == path;
            if (want) {
                // Listed paths must be up and unlisted ones hidden, except for the picture, the
                // cost mark, the items and the tip label, which may be in either state when a row
                // does not list them.
                EXPECT_TRUE(driver().IsShown(At(path))) << path;
            } else if (std::string(path) != "info/Texture" && std::string(path) != "info/go/1" &&
                       std::string(path) != "info/items" && std::string(path) != "info/tipLabel") {
                EXPECT_FALSE(driver().IsShown(At(path))) << path;
            }
        }
        auto* texture = driver().FindAny(At("info/Texture"))->GetComponent<engine::UITexture>();
        // The shelter attack shows the panel's own picture of the horde in the event picture's place.
        EXPECT_EQ(driver().IsShown(At("info/attack")), c.type == Event_SafeHouseBattle);
        if (c.picture == nullptr) {
            EXPECT_FALSE(driver().IsShown(At("info/Texture")));
        } else {
            EXPECT_TRUE(driver().IsShown(At("info/Texture")));
            EXPECT_NE(texture->texture.find(c.picture), std::string::npos) << texture->texture;
            EXPECT_EQ(texture->width, c.width);
            EXPECT_EQ(texture->height, c.height);
        }
        // Whichever of the two text widgets is up holds the event's text, so the checks below read
        // the right one for each type.
        const bool big = driver().IsShown(At("info/bigInfo"));
        const std::string text = driver().PlainText(At(big ? "info/bigInfo" : "info/tipLabel"));
        EXPECT_FALSE(text.empty());
        if (c.text != 0) {
            EXPECT_EQ(text, Language::GetLanguage(c.text));
        }
        if (c.type == Event_Robber) {
            EXPECT_NE(text.find(Language::GetLanguage(Language::renwu) + ":"), std::string::npos) << text;
        }
        if (c.type == Evnet_Help) {
            // The number of callers is rolled when the dialog is built, so the expected text is
            // formed from the number it actually got.
            EXPECT_EQ(text, Language::GetHelpTip(EventUI::Instance().HerpPeopleNum));
        }
        // Closing directly instead of tapping a button keeps the event's consequences out of the
        // next row.
        EventUI::Instance().CloseUI();
        ASSERT_TRUE(WaitGone());
    }
}

TEST_F(EventUITest, OpeningWhileADialogStandsBuildsItAnew) {
    world().EventUIOpen(Event_tianyinghaoguangbo);
    ASSERT_TRUE(driver().RunUntil([this] { return Up(); }, 20));
    // A second event in the same frame: the standing dialog goes, the new one is built.
    world().EventUIOpen(Event_Power_info);
    driver().Step(3);
    int dialogs = 0;
    // The replaced dialog may still be among the children while it awaits destruction, so only the
    // ones that will stay are counted.
    for (engine::Transform* child : driver().FindAny("UIRoot_uipkg/Camera/UIParent")->transform()->children())
        if (child->gameObject()->name() == "EventUI" && !child->gameObject()->pendingDestroy()) ++dialogs;
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(driver().PlainText(At("info/bigInfo")), Language::GetLanguage(71));
    ASSERT_NE(EventUI::Instance().mono.get(), nullptr) << "the old panel's end kept the new one's handles";
    EXPECT_TRUE(EventUI::Instance().IsOpen());
    // The new dialog's button must work as well as show: the tap has to close it and release the
    // night.
    ASSERT_TRUE(driver().Tap(At("info/Next")));
    ASSERT_TRUE(WaitGone());
    EXPECT_TRUE(NightGoesOn());
}

TEST_F(EventUITest, CaptionsComeFromTheTableOnlyInTraditionalChineseAndEnglish) {
    const std::string layoutGo = "行动";
    const std::string layoutMetal = "废金属";
    for (int language : {1, 2, 3}) {
        SCOPED_TRACE("language " + std::to_string(language));
        Language::Type = language;
        world().EventUIOpen(Evnet_Help);
        ASSERT_TRUE(WaitOpen());
        // Language 1 keeps the captions stored in the panel's layout; for 2 and 3 they come from
        // the language table.
        const bool table = language != 1;
        EXPECT_EQ(driver().PlainText(At("info/go/Label")), table ? Language::GetLanguage(160) : layoutGo);
        EXPECT_EQ(driver().PlainText(At("info/items/2/Label")), table ? Language::GetLanguage(166) : layoutMetal);
        // The number beside the caption is the metal owned, whatever the language.
        EXPECT_EQ(driver().PlainText(At("info/items/2")), std::to_string(Game().metal));
        EventUI::Instance().CloseUI();
        ASSERT_TRUE(WaitGone());
    }
    // The language is static and would carry over to whatever runs next in this process.
    Language::Type = 1;
}

// The robbed team's place is named after a caption in the player's own language.
TEST_F(EventUITest, TheRobbersNameTheMissionInThePlayersLanguage) {
    Survivor(500, 10, HState_Task_Search);
    ASSERT_FALSE(MapDataManager::Instance().MapSceneDataList.empty());
    const auto& scene = MapDataManager::Instance().MapSceneDataList.front();
    auto task = Expedition(scene->ID, {500});
    struct Case {
        int language;
        std::string caption;
    };
    // The caption is matched together with the name that follows it, separator included: English
    // has a space after its colon and the two Chinese forms have none.
    for (const Case& c : {Case{1, "任务:"}, Case{2, "任務:"}, Case{3, "Mission: "}}) {
        SCOPED_TRACE("language " + std::to_string(c.language));
        Language::Type = c.language;
        world().EventUIOpenTask(Event_Robber, task);
        ASSERT_TRUE(driver().RunUntil([this] { return Up(); }, 20));
        driver().Step(3);
        const std::string text = driver().PlainText(At("info/bigInfo"));
        EXPECT_NE(text.find(c.caption + scene->GetName()), std::string::npos) << text;
        // Rules out an English caption standing next to the Chinese one.
        if (c.language != 3) {
            EXPECT_EQ(text.find("Mission"), std::string::npos) << text;
        }
        EventUI::Instance().CloseUI();
        ASSERT_TRUE(WaitGone());
    }
    Language::Type = 1;
}

TEST_F(EventUITest, TraderSellsForSeventyMetal) {
    struct Case {
        int metal;
        int deal;
        bool sold;
    };
    // The price is tested on both sides of its edge for each deal: 69 metal is refused, 70 buys
    // and leaves 0. With 200 metal, deal 1 leaves 130 and adds 70 food.
    const std::vector<Case> cases = {{69, 0, false}, {70, 0, true}, {70, 1, true}, {200, 1, true}, {69, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("metal " + std::to_string(c.metal) + " deal " + std::to_string(c.deal));
        Game().metal = c.metal;
        // Stocks are read anew for each row, because goods bought in earlier rows stay in the
        // shared game data.
        const int food = Game().food;
        const int items = ItemCount(kTraderItem);
        world().EventUIShopOpen(c.deal);
        ASSERT_TRUE(WaitOpen());
        EXPECT_TRUE(driver().IsShown(At(c.deal == 0 ? "info/shop/1" : "info/shop/2")));
        EXPECT_FALSE(driver().IsShown(At(c.deal == 0 ? "info/shop/2" : "info/shop/1")));
        EXPECT_FALSE(driver().IsShown(At("info/go/1")));
        ASSERT_TRUE(driver().Tap(At("info/go")));
        // A refused purchase leaves the dialog open, so it has to be declined before the common
        // checks on a closed dialog can hold.
        if (!c.sold) {
            EXPECT_TRUE(Toasted(Language::GetLanguage(30)));
            EXPECT_TRUE(Up()) << "the dialog stays for the player to decline";
            EXPECT_EQ(driver().PlainText(At("info/items/2")), std::to_string(c.metal));
            EXPECT_EQ(Game().metal, c.metal);
            ASSERT_TRUE(driver().Tap(At("info/cancle")));
        }
        ASSERT_TRUE(WaitGone());
        EXPECT_EQ(Game().metal, c.sold ? c.metal - 70 : c.metal);
        EXPECT_EQ(Game().food, food + (c.sold && c.deal == 1 ? 70 : 0));
        EXPECT_EQ(ItemCount(kTraderItem), items + (c.sold && c.deal == 0 ? 1 : 0));
        EXPECT_TRUE(NightGoesOn());
    }
}

TEST_F(EventUITest, VideoRewardPaysOnlyTheTraderDialogThatAskedWhileItIsOpen) {
    auto owned = std::make_unique<platform_test::ScriptedAdSdk>();
    // The raw pointer is taken before ownership moves to the ad manager; from then on it is only
    // valid while the manager keeps the object.
    platform_test::ScriptedAdSdk* sdk = owned.get();
    RewardedAdManager::SetSdk(std::move(owned));
    engine::GameObject* root = engine::GameObject::Find("AppMain");
    ASSERT_NE(root, nullptr);
    // A manager left from earlier is told to register its placement again, while a new one gets a
    // step to start up. Either way the scripted SDK must end up with a listener, or no reward
    // could be delivered.
    if (RewardedAdManager* ads = RewardedAdManager::Instance()) {
        ads->addAutoLoadAdPlacementID();
    } else {
        root->AddComponent<RewardedAdManager>();
        driver().Step();
    }
    ASSERT_NE(sdk->listener, nullptr);
    sdk->ready = true;
    // With 10 metal the trader's price of 70 is out of reach, so any goods received in the first
    // part can only come from the video.
    Game().metal = 10;

    // Asked and paid with the dialog open: the goods without payment, and the dialog goes.
    int food = Game().food;
    world().EventUIShopOpen(1);
    ASSERT_TRUE(WaitOpen());
    ASSERT_TRUE(driver().Tap(At("info/shopad")));
    EXPECT_EQ(sdk->shows.size(), 1u);
    EXPECT_TRUE(Up()) << "the dialog waits for the video";
    sdk->RewardFromThread();
    ASSERT_TRUE(WaitGone());
    EXPECT_EQ(Game().food, food + 70);
    EXPECT_EQ(Game().metal, 10);
    EXPECT_TRUE(Toasted(Language::GetLanguage(439)));
    EXPECT_TRUE(NightGoesOn());

    // The reward comes in the frame of a tap on "go": the goods once.
    Game().metal = 100;
    food = Game().food;
    world().EventUIShopOpen(1);
    ASSERT_TRUE(WaitOpen());
    ASSERT_TRUE(driver().Tap(At("info/shopad")));
    TapWith(At("info/go"), [sdk] { sdk->RewardFromThread(); });
    ASSERT_TRUE(WaitGone());
    EXPECT_EQ(Game().food, food + 70);
    // Either the reward or the purchase may win the step. If the reward wins, the 100 metal are
    // untouched; if the purchase wins, 30 remain. The food rises by 70 once in both cases.
    EXPECT_TRUE(Game().metal == 100 || Game().metal == 30) << Game().metal;
    EXPECT_TRUE(NightGoesOn());

    // Asked, then declined before the video paid: nothing.
    food = Game().food;
    world().EventUIShopOpen(1);
    ASSERT_TRUE(WaitOpen());
    ASSERT_TRUE(driver().Tap(At("info/shopad")));
    ASSERT_TRUE(driver().Tap(At("info/cancle")));
    ASSERT_TRUE(WaitGone());
    EXPECT_TRUE(NightGoesOn());
    sdk->RewardFromThread();
    // Two steps give a reward that was wrongly passed on time to show in the stocks before they
    // are compared.
    driver().Step(2);
    EXPECT_EQ(Game().food, food);

    // A trader dialog that did not ask, opened after one that did: nothing.
    const int items = ItemCount(kTraderItem);
    world().EventUIShopOpen(0);
    ASSERT_TRUE(WaitOpen());
    ASSERT_TRUE(driver().Tap(At("info/shopad")));
    ASSERT_TRUE(driver().Tap(At("info/cancle")));
    ASSERT_TRUE(WaitGone());
    EXPECT_TRUE(NightGoesOn());
    world().EventUIShopOpen(0);
    ASSERT_TRUE(WaitOpen());
    // The request belonged to the dialog that was closed. A new dialog of the same type, even with
    // the same deal, must not inherit it.
    sdk->RewardFromThread();
    driver().Step(2);
    EXPECT_TRUE(Up());
    EXPECT_EQ(ItemCount(kTraderItem), items);
    ASSERT_TRUE(driver().Tap(At("info/cancle")));
    ASSERT_TRUE(WaitGone());
    EXPECT_TRUE(NightGoesOn());

    // Asked, then a dialog of another type stands when the reward comes: nothing.
    world().EventUIShopOpen(0);
    ASSERT_TRUE(WaitOpen());
    ASSERT_TRUE(driver().Tap(At("info/shopad")));
    // Closed without a button, so the request is still outstanding when a dialog of another type
    // takes its place.
    EventUI::Instance().CloseUI();
    ASSERT_TRUE(WaitGone());
    world().EventUIOpen(Event_Power_info);
    ASSERT_TRUE(driver().RunUntil([this] { return Up(); }, 20));
    sdk->RewardFromThread();
    driver().Step(2);
    EXPECT_TRUE(Up());
    EXPECT_EQ(ItemCount(kTraderItem), items);
}

TEST_F(EventUITest, HelpCallNeedsTwentyMetalAndFiveFoodAndIsPaidOnceOnReturn) {
    ClearGuards();
    // An attack of 500 lies above the 400 that three callers demand, so the relief are expected to
    // win and come back.
    const int relief = Guard(500);
    Guard(1);  // one guard stays home
    struct Case {
        int metal;
        int food;
        bool asks;
    };
    // The first two rows each miss one of the two prices, 20 metal and 5 food. The affordable row
    // has to be last, because its dialog and team selection stay open for the rest of the test.
    for (const Case& c : std::vector<Case>{{15, 50, false}, {20, 4, false}, {20, 5, true}}) {
        SCOPED_TRACE("metal " + std::to_string(c.metal) + " food " + std::to_string(c.food));
        Game().metal = c.metal;
        Game().food = c.food;
        world().EventUIOpen(Evnet_Help);
        ASSERT_TRUE(WaitOpen());
        // Earlier refusals may still be on screen with the same text, so the tap is judged by the
        // rise in number.
        const int toasts = Toasts(Language::GetLanguage(30));
        ASSERT_TRUE(driver().Tap(At("info/go")));
        EXPECT_EQ(Toasts(Language::GetLanguage(30)) > toasts, !c.asks);
        EXPECT_EQ(TeamShown(), c.asks);
        EXPECT_TRUE(Up()) << "the dialog stays under the team selection";
        // Tapping "go" only checks the price. The payment falls due when the team selection
        // returns its choice, so backing out costs nothing.
        EXPECT_EQ(Game().metal, c.metal);
        EXPECT_EQ(Game().food, c.food);
        if (!c.asks) {
            ASSERT_TRUE(driver().Tap(At("info/cancle")));
            ASSERT_TRUE(WaitGone());
            EXPECT_TRUE(NightGoesOn());
        }
    }
    // On a walk far off when the relief leaves.
    Hero* actor = HeroManager::Instance().GetHeroByID(relief);
    ASSERT_NE(actor, nullptr);
    ASSERT_NE(actor->RootTrans(), nullptr);
    // A path of one distant point keeps the actor walking as it leaves. The checks after the
    // playback then show that the walk was ended and not resumed.
    actor->StartMove(std::make_shared<std::vector<engine::Vector3>>(1, engine::Vector3{-3000, 500, 0}), nullptr);
    SendRelief({relief});
    ASSERT_TRUE(WaitGone());
    // Exactly the price is taken: 20 metal and 5 food both fall to 0.
    EXPECT_EQ(Game().metal, 0);
    EXPECT_EQ(Game().food, 0);
    EXPECT_FALSE(actor->BShow) << "the relief left the shelter";
    const engine::Vector3 leftAt = actor->Position();
    // A late second answer of the team selection pays nothing.
    EventUI::Instance().HelpTeamBack({relief});
    EXPECT_EQ(Game().metal, 0);
    EXPECT_EQ(Game().food, 0);
    ASSERT_TRUE(PlayBattle());
    // The dialog that comes up after the playback reports the outcome.
    ASSERT_TRUE(driver().RunUntil([this] { return Up(); }, 40));
    EXPECT_TRUE(actor->BShow) << "the relief who came back are shown again";
    EXPECT_TRUE(actor->RootTrans()->gameObject()->activeSelf());
    EXPECT_EQ(actor->getLifeState(), ELifeState::Idle) << "the old walk is over";
    EXPECT_EQ(actor->Position(), leftAt);
}

// Choosing the relief keeps the night in view beside the team selection, and the playback, once
// sent, is drawn over the team selection going away.
TEST_F(EventUITest, TheReliefsTeamSelectionKeepsTheNightInViewAndGivesWayToThePlayback) {
    ClearGuards();
    const int relief = Guard(500);
    Guard(1);
    Game().metal = 100;
    Game().food = 100;
    // The mean brightness of the screen's right strip, beside the dialogs.
    auto strip = [this](const std::string& name) {
        const std::string path = ShotFile(name);
        // Only EXPECT can be used here, because a fatal assertion needs a function returning void
        // and this lambda returns a number.
        EXPECT_TRUE(driver().Screenshot(path));
        const ShotPixels shot = ShotPixels::Load(path);
        double sum = 0;
        int n = 0;
        for (int y = 0; y < shot.height(); ++y) {
            // On a picture 1280 wide this covers the last 170 columns. A picture no wider than
            // 1110 yields no pixels, and the result is then 0.
            for (int x = std::min(1110, shot.width()); x < shot.width(); ++x) {
                const uint32_t p = shot.At(x, y);
                // A weighted sum of the three colour bytes, with weights adding up to 1, so the
                // mean stays between 0 and 255.
                sum += 0.3 * (p & 0xff) + 0.59 * ((p >> 8) & 0xff) + 0.11 * ((p >> 16) & 0xff);
                ++n;
            }
        }
        return n > 0 ? sum / n : 0.0;
    };
    driver().Step(2);
    const double night = strip("relief-night-1280x720.png");
    // Without this floor a black night would make the comparison below meaningless, since a share
    // of nearly nothing is easily exceeded.
    ASSERT_GT(night, 8.0) << "the night screen draws something in the strip";
    world().EventUIOpen(Evnet_Help);
    ASSERT_TRUE(WaitOpen());
    ASSERT_TRUE(driver().Tap(At("info/go")));
    ASSERT_TRUE(TeamShown());
    driver().RunFor(0.5);  // the open tween
    // Measured on the same strip as before, so the ratio shows only what the dialogs darken. A
    // night of 40, for instance, must still give more than 22.
    const double behind = strip("relief-team-1280x720.png");
    // Two dims stacked (the help call's and the team selection's) leave less than half of it.
    EXPECT_GT(behind, 0.55 * night) << "the night behind the relief's team selection is blacked out";

    SendRelief({relief});
    ASSERT_TRUE(driver().RunUntilShown(kBattle + "/battle/map", 40));
    const engine::DrawList list = driver().Draw();
    size_t firstBattle = list.commands.size();
    for (size_t i = 0; i < list.commands.size(); ++i) {
        // Searching backwards from position 0 can only match at the start, so this tests whether
        // the object's path begins with the playback's.
        if (list.commands[i].object.rfind(kBattle + "/battle/map", 0) == 0) {
            firstBattle = i;
            break;
        }
    }
    // If the playback drew nothing, the index is still the size of the list. Failing here keeps
    // the loop below from passing without looking at a single command.
    ASSERT_LT(firstBattle, list.commands.size());
    // Later commands cover earlier ones, so any visible part of the team selection after the
    // playback's first command would lie on top of it. Parts faded to an alpha of 0.01 or less are
    // tolerated.
    for (size_t i = firstBattle; i < list.commands.size(); ++i) {
        const engine::DrawCommand& c = list.commands[i];
        EXPECT_FALSE(c.object.rfind(kTeam, 0) == 0 && c.color.a > 0.01f) << c.object << " is drawn over the playback";
    }
    ASSERT_TRUE(PlayBattle());
}

TEST_F(EventUITest, HelpCallIsWonStrictlyAboveItsThreshold) {
    struct Case {
        int people;
        int attack;
        bool won;
        float difficulty;
    };
    // The thresholds show in the pairs: one caller needs more than 100 and three need more than
    // 400, so 100 and 400 themselves still lose.
    const std::vector<Case> cases = {{1, 99, false, 0},  {1, 100, false, 1}, {1, 101, true, 1},
                                     {2, 450, true, 2},  {3, 400, false, 1}, {3, 401, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("people " + std::to_string(c.people) + " attack " + std::to_string(c.attack));
        Game().metal = 100;
        Game().food = 100;
        ClearGuards();
        const int relief = Guard(c.attack);
        Guard(1);
        // Counted after both guards have joined, so that the only later change is the callers who
        // move in.
        const int roster = Game().GetHeroTotleNum();
        // The callers' number is rolled as the dialog is built: opened until it is the case's.
        for (int tries = 0; tries < 40 && (tries == 0 || EventUI::Instance().HerpPeopleNum != c.people); ++tries) {
            if (tries > 0) {
                EventUI::Instance().CloseUI();
                ASSERT_TRUE(WaitGone());
            }
            world().EventUIOpen(Evnet_Help);
            ASSERT_TRUE(WaitOpen());
        }
        ASSERT_EQ(EventUI::Instance().HerpPeopleNum, c.people);
        ASSERT_TRUE(driver().Tap(At("info/go")));
        SendRelief({relief});
        // The result is settled as the relief are sent; the playback that follows only shows it.
        EXPECT_EQ(BattleUI::Instance().bWin, c.won);
        EXPECT_FLOAT_EQ(BattleUI::Instance().difficulty, c.difficulty);
        ASSERT_TRUE(PlayBattle());
        ASSERT_TRUE(driver().RunUntil([this] { return Up(); }, 40));
        auto hero = Game().GetHeroDataByID(relief);
        // On a win the callers join the roster and the relief live. On a loss nobody joins and the
        // relief are dead but stay in the roster, so the count does not change.
        if (c.won) {
            EXPECT_EQ(Game().GetHeroTotleNum(), roster + c.people);
            EXPECT_EQ(driver().PlainText(At("info/tipLabel")), Language::GetLanguage(191));
            EXPECT_GE(hero->HP, 1);
        } else {
            EXPECT_EQ(Game().GetHeroTotleNum(), roster);
            EXPECT_EQ(driver().PlainText(At("info/tipLabel")), Language::GetLanguage(70));
            EXPECT_LT(hero->HP, 1);
        }
        ASSERT_TRUE(driver().Tap(At("info/Next")));
        ASSERT_TRUE(WaitGone());
        EXPECT_TRUE(NightGoesOn());
    }
}

TEST_F(EventUITest, FinalRescueNeedsSevenMembersAndFifteenHundredAttack) {
    struct Case {
        int members;
        int attack;
        bool won;
    };
    // Each condition fails alone: six members are too few even with an attack of 3000, and seven
    // with 1499 fall one point short. Exactly 1500 is enough, unlike the help call, where the
    // threshold itself loses.
    const std::vector<Case> cases = {{6, 3000, false}, {7, 1499, false}, {7, 1500, true}};
    // The call comes once the last map is open: its point is on the night's map.
    MapDataManager::Instance().OpenMap(32);
    MapUI::Instance().Open(2);
    driver().Step(4);
    int next = 800;
    NightOverPoint(kFinalPoint);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.members) + " members, attack " + std::to_string(c.attack));
        Game().metal = 100;
        Game().food = 100;
        std::vector<int> team;
        // One place is left for the relief, who bring the team to its full size.
        for (int i = 0; i < c.members - 1; ++i) {
            team.push_back(++next);
            // The first member makes up the total. For 7 members and 1500 this gives 1500 - 5 - 1
            // = 1494, and with five members of 1 and a relief of 1 the sum is 1500.
            Survivor(next, i == 0 ? c.attack - (c.members - 2) - 1 : 1, HState_Task_Search);
        }
        ClearGuards();
        const int relief = Guard(1);
        const int keeper = Guard(1);
        auto task = Expedition(kFinalPoint, team);
        if (c.won) {
            // Nobody stays behind: the change of day after the rescue loses the run.
            for (const auto& h : Game().HeroDataList)
                if (h->ID != relief && h->ID != keeper && std::find(team.begin(), team.end(), h->ID) == team.end())
                    h->HP = 0;
        }
        world().EventUIOpenTask(Event_tianying_Rescue, task);
        ASSERT_TRUE(WaitOpen());
        ASSERT_TRUE(driver().Tap(At("info/go")));
        SendRelief({relief});
        ASSERT_TRUE(WaitGone());
        // The guard who stayed home falls tonight: nobody is left for the change of day.
        if (c.won) Game().GetHeroDataByID(keeper)->HP = 0;
        // The relief were added to the expedition itself, so its list has reached the row's number
        // of members.
        EXPECT_EQ(task->HeroIDList.size(), static_cast<size_t>(c.members));
        EXPECT_EQ(BattleUI::Instance().bWin, c.won);
        // These marks are the same for a win and a loss: the expedition counts as failed either
        // way, and only the playback's bWin tells the two apart.
        EXPECT_EQ(task->ResultType, ETaskResult_Fail);
        EXPECT_TRUE(task->BAttacked && task->BSendRecude && !task->BBattleSuccess);
        ASSERT_TRUE(PlayBattle());
        if (c.won) {
            ASSERT_TRUE(driver().RunUntilShown(kEnding, 80));
            driver().Step(40);
            EXPECT_FALSE(driver().IsShown(kGameOver)) << "the ending only";
            for (const auto& h : Game().HeroDataList) EXPECT_LT(h->HP, 1) << "the team left with the rescue";
        } else {
            EXPECT_TRUE(NightGoesOn());
            EXPECT_FALSE(driver().IsShown(kEnding));
            EXPECT_GE(Game().GetHeroDataByID(relief)->HP, 1);
        }
    }
}

TEST_F(EventUITest, ShelterAttackIsDecidedByItsDangerBandBeforeThePlayback) {
    Game().day = 17;
    auto defence = Game().GetDefenceHouseData();
    ASSERT_NE(defence, nullptr);
    // The danger is the figure the attack is decided by. The remaining fields are the expected
    // result, the playback's difficulty and whether a room is destroyed.
    struct Case {
        const char* what;
        int guards;  // 0: nobody defends, the danger is 100
        int danger;
        bool won;
        float difficulty;
        bool roomLost;
    };
    const std::vector<Case> cases = {
        {"danger 40, three guards", 3, 40, false, 0.5f, false},
        {"danger 25, five guards", 5, 25, false, 1.0f, false},
        {"danger 0", 1, 0, true, 3.0f, false},
        {"nobody defends", 0, 100, false, 0.5f, true},
    };
    // Counts the living survivors without a task, so that deaths beyond the guards can be told
    // from deaths among them.
    auto idleAlive = [] {
        int n = 0;
        for (const auto& h : Game().GetNullTaskHeroList()) n += h->HP >= 1 ? 1 : 0;
        return n;
    };
    int id = 900;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearGuards();
        std::vector<int> guards;
        for (int k = 0; k < c.guards; ++k) {
            Survivor(++id, 0, HState_Defence);
            defence->HeroIDList.push_back(id);
            guards.push_back(id);
        }
        if (c.guards > 0) {
            // A relief who fell earlier tonight and an id of nobody stay on the list.
            Survivor(++id, 0, HState_Defence)->HP = 0;
            defence->HeroIDList.push_back(id);
            defence->HeroIDList.push_back(4242);
            // The first guard's attack that gives the case's danger.
            auto lead = Game().GetHeroDataByID(guards.front());
            // Bisection for the smallest attack that brings the danger down to the wanted figure
            // or below; it relies on the danger not rising as attack grows. At most 18 halvings
            // cover the range.
            int lo = 1;
            int hi = 200000;
            while (lo < hi) {
                const int mid = (lo + hi) / 2;
                lead->Att[0] = mid * 2;
                if (Game().GetSafeHouseDangerPct() <= c.danger) {
                    hi = mid;
                } else {
                    lo = mid + 1;
                }
            }
            // The last value probed may have been one that was too weak, so the result is written
            // once more.
            lead->Att[0] = lo * 2;
        }
        // The search only guarantees a danger at or below the target, and this demands an exact
        // hit before the row is trusted.
        ASSERT_EQ(Game().GetSafeHouseDangerPct(), c.danger);
        const int idle = idleAlive();
        // Rooms are counted before the attack, as one may be lost in it. With no room of these
        // types, the undefended row expects no loss either.
        int rooms = 0;
        for (const auto& r : Game().HouseDataList)
            if (r->HouseType >= EHouseType_make && r->HouseType <= EHouseType_Hospital) ++rooms;

        world().EventUIOpen(Event_SafeHouseBattle);
        ASSERT_TRUE(WaitOpen());
        EXPECT_FALSE(driver().IsShown(At("info/cancle")));
        ASSERT_TRUE(driver().Tap(At("info/go")));
        ASSERT_TRUE(WaitGone());

        // Everything here is read before the playback runs, which proves that the attack is
        // already decided when the dialog closes.
        const GameEventManager& ev = GameEventManager::Instance();
        EXPECT_EQ(ev.bSafeHouseAttackedSuccess, c.won);
        EXPECT_EQ(BattleUI::Instance().bWin, c.won);
        EXPECT_FLOAT_EQ(BattleUI::Instance().difficulty, c.difficulty);
        EXPECT_EQ(BattleUI::Instance().heroIDList, guards) << "the fallen relief and the unknown id do not fight";
        EXPECT_EQ(ev.SafeHouseBattleDestroyHouse, c.roomLost && rooms > 0 ? 1 : 0);
        const int dead = ev.SafeHouseBattleDieHero;
        // At 40 the three guards die and three idle survivors with them, making six. At 25 three
        // of the five guards die and the idle are spared.
        if (c.danger == 40) {
            ASSERT_GE(idle, 3) << "the run has idle survivors at home";
            EXPECT_EQ(dead, 6) << "the guards, then idle survivors until six";
        } else if (c.danger == 25) {
            EXPECT_EQ(dead, 3) << "guards only";
            EXPECT_EQ(idleAlive(), idle);
        } else if (c.danger == 0) {
            EXPECT_EQ(dead, 0);
        } else {
            // With nobody on guard, up to 11 die. If fewer than 11 are idle, at least all of those
            // are among the dead.
            EXPECT_GE(dead, std::min(11, idle));
            EXPECT_LE(dead, 11);
        }
        ASSERT_TRUE(PlayBattle());
        EXPECT_TRUE(NightGoesOn());
    }
}

TEST_F(EventUITest, TraderHelpCallAndShelterAttackAreDrawnAt16By9And4By3) {
    struct Size {
        int width;
        int height;
    };
    for (const Size size : {Size{1280, 720}, Size{1024, 768}}) {
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(at);
        // The fixture has already launched at the default width. Any other size needs a new
        // launch, and the title has to be up before a run can be started from it.
        if (size.width != engine::TestDriver::kScreenWidth) {
            ASSERT_TRUE(LaunchAsShipped(size.width, size.height));
            ASSERT_TRUE(driver().RunUntilShown("UIRoot_uipkg/Camera/UIParent/LoginUI/Grid/new", 400));
            StartNight();
        }
        // Fixed stocks keep the figures in the pictures the same from one run to the next.
        Game().metal = 85;
        Game().food = 42;
        Game().happy = 64;
        struct Shot {
            const char* name;
            std::function<void()> open;
        };
        const std::vector<Shot> shots = {
            {"trader", [this] { world().EventUIShopOpen(0); }},
            {"help-call", [this] { world().EventUIOpen(Evnet_Help); }},
            {"shelter-attack", [this] { world().EventUIOpen(Event_SafeHouseBattle); }},
        };
        for (const Shot& shot : shots) {
            shot.open();
            ASSERT_TRUE(WaitOpen());
            driver().Step(4);
            // Type and size both go into the name, as in "event-trader-1280x720.png", so no
            // picture overwrites another.
            const std::string path = ShotFile("event-") + std::string(shot.name) + "-" + at + ".png";
            ASSERT_TRUE(driver().Screenshot(path));
            ShotPixels pixels = ShotPixels::Load(path);
            EXPECT_EQ(pixels.width(), size.width) << path;
            EXPECT_TRUE(pixels.Filled()) << path;
            EventUI::Instance().CloseUI();
            ASSERT_TRUE(WaitGone());
        }
    }
}

TEST_F(EventUITest, RescuesGoThroughTheNightsRescueListAndAWonPowerStationIsClaimed) {
    constexpr int kPower = 55;
    NightOverPoint(kPower);
    ClearGuards();
    // Far more attack than needed, so that the claim and the payment are tested without doubt
    // about the win.
    const int relief = Guard(100000);
    Guard(1);
    Survivor(990, 1, HState_Task_Search);
    auto task = Expedition(kPower, {990});
    task->BAttacked = true;
    Game().metal = 40;
    Game().food = 10;
    world().EventUIOpenTask(Event_PH_take, task);
    ASSERT_TRUE(WaitOpen());
    ASSERT_TRUE(driver().Tap(At("info/go")));
    SendRelief({relief});
    ASSERT_TRUE(WaitGone());
    EXPECT_EQ(task->HeroIDList, (std::vector<int>{990, relief})) << "the relief joined the expedition";
    // The relief take the state that belongs to the expedition's task, which lies 2 above the
    // task's own value.
    EXPECT_EQ(Game().GetHeroDataByID(relief)->State, task->TaskType + 2) << "not idle at home tonight";
    EXPECT_TRUE(task->BSendRecude);
    EXPECT_TRUE(task->BBattleSuccess);
    EXPECT_EQ(Game().PowerMTake[0], 1);
    // The rescue costs the same as a help call: 40 - 20 leaves 20 metal and 10 - 5 leaves 5 food.
    EXPECT_EQ(Game().metal, 20);
    EXPECT_EQ(Game().food, 5);
    ASSERT_TRUE(PlayBattle());
    EXPECT_TRUE(Toasted(Language::GetLanguage(57) + Language::GetLanguage(9)));
    EXPECT_TRUE(NightGoesOn()) << "no rescue entry is left";

    // A rescue declined: nothing paid, the night goes on.
    Survivor(991, 1, HState_Task_Search);
    auto other = Expedition(kPower, {991});
    world().EventUIOpenTask(Event_TeamRescue, other);
    ASSERT_TRUE(WaitOpen());
    ASSERT_TRUE(driver().Tap(At("info/cancle")));
    ASSERT_TRUE(WaitGone());
    // Declining an ordinary rescue leaves the expedition unmarked, in contrast to the final rescue
    // below.
    EXPECT_FALSE(other->BSendRecude);
    EXPECT_EQ(Game().metal, 20);
    EXPECT_TRUE(NightGoesOn());

    // The final rescue call declined: the expedition fails in this night's countdown.
    Survivor(992, 1, HState_Task_Search);
    auto last = Expedition(kFinalPoint, {992});
    NightOverPoint(kFinalPoint);
    world().EventUIOpenTask(Event_tianying_Rescue, last);
    ASSERT_TRUE(WaitOpen());
    ASSERT_TRUE(driver().Tap(At("info/cancle")));
    ASSERT_TRUE(WaitGone());
    // The expedition was made with 2 days left, and declining has taken one off at once.
    EXPECT_EQ(last->Day, 1);
    EXPECT_EQ(last->ResultType, ETaskResult_Fail);
    // Nobody was sent, yet the expedition is marked as attacked and as having had its rescue, with
    // the battle not won.
    EXPECT_TRUE(last->BAttacked && last->BSendRecude && !last->BBattleSuccess);
    EXPECT_TRUE(NightGoesOn());
}
