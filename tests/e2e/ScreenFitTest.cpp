/*
 * Opens the game's screens at 1280x720 and 1024x768 and checks that what they draw stays on the
 * screen and that their widgets can be tapped. Fits works on the draw list: Bounds merges what
 * each object draws after clipping, and AxisFits judges each axis. TapsReach works on the object
 * tree and asks what a tap at each widget's middle would hit; Shows runs both. Every test begins
 * with Launched, opens a screen, lets it settle and then measures it. Tests that open the same
 * panel repeatedly wait until it has gone before opening it again, so that they never measure the
 * old one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawList.h"
#include "engine/testing/TapTarget.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"
#include "core/Seam.h"
#include "scene/BattleHero.h"
#include "screens/BattleUI.h"
#include "screens/EventUI.h"
#include "tables/Language.h"
#include "tests/e2e/GameFixture.h"
#include "tests/e2e/ShotPixels.h"
#include "ui/EndMovieUI.h"
#include "ui/WorldScreensUI.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/WorldScreens.h"
#include "world/WorldTypes.h"

namespace {

// Draw commands carry the same kind of path in their object field, so these constants serve both
// to find and tap objects and to pick a panel's commands out of a draw list.
const std::string kParent = "UIRoot_uipkg/Camera/UIParent/";
const std::string kTitle = kParent + "LoginUI";
const std::string kSettings = kParent + "GameSetUI";
const std::string kLeaders = kParent + "ChoiceLeaderUI";
const std::string kIntro = kParent + "StartGameUI";
const std::string kHud = kParent + "MainUI";
const std::string kHelp = kParent + "HelpUI";
const std::string kMenu = kParent + "MenuUI";
const std::string kBox = kParent + "MessageBoxUI";
const std::string kGameOver = kParent + "GameOverUI";
const std::string kEnding = kParent + "EndMovieUI";
const std::string kBattle = kParent + "BattleUI";
const std::string kEvent = kParent + "EventUI";

// The parameter of the whole suite: each test below runs once for each size.
struct Size {
    int width;
    int height;
};

// Used in picture file names, in failure messages and as the suffix of the test's name, where
// GoogleTest accepts only letters, digits and underscores. Size{1024, 768} gives "1024x768".
std::string Name(Size s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// Along one axis a drawn rectangle lies on the screen, or spans all of it (a backdrop).
bool AxisFits(float from, float length, float screen) {
    // Lets a rectangle pass the edge by one pixel on either side.
    constexpr float kSlack = 1.0f;
    const float to = from + length;
    // On a screen 1280 wide, -1 to 1281 fits within the slack and -50 to 1300 fits as a backdrop.
    // From -2 to 1000 fails: it leaves the screen on one side without covering all of it.
    return (from >= -kSlack && to <= screen + kSlack) || (from <= 0.0f && to >= screen);
}

// The part of a command that its clip rectangle lets through. Without an overlap the size becomes
// 0, not negative: a rectangle from 100 to 150 under a clip from 200 to 280 gives x0 = 200 and x1
// = 150, so a width of 0, which Bounds then drops.
engine::DrawRect Visible(const engine::DrawCommand& c) {
    if (!c.clipped) return c.rect;
    const float x0 = std::max(c.rect.x, c.clip.x), y0 = std::max(c.rect.y, c.clip.y);
    const float x1 = std::min(c.rect.x + c.rect.w, c.clip.x + c.clip.w);
    const float y1 = std::min(c.rect.y + c.rect.h, c.clip.y + c.clip.h);
    return engine::DrawRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

// Every screen around a run at 16:9 and at 4:3: what a panel draws lies on the screen (backdrops may
// overfill it), and every widget that takes taps can be reached by a finger.
class ScreenFitTest : public GameFixture, public ::testing::WithParamInterface<Size> {
protected:
    // `past`: paths below the panel that reach past the edge by design (actors walking in, overlays
    // that hang over the edge).
    // What each object below the panel draws, as one rectangle (a sliced sprite draws in pieces).
    static std::map<std::string, engine::DrawRect> Bounds(const engine::DrawList& list, const std::string& panel,
                                                          const std::vector<std::string>& past = {}) {
        std::map<std::string, engine::DrawRect> bounds;
        for (const engine::DrawCommand& c : list.commands) {
            // A prefix test. The added slash keeps out another panel whose name merely begins the
            // same way. Nearly transparent commands are skipped, as nobody sees them.
            if (c.object.rfind(panel + "/", 0) != 0 || c.color.a <= 0.01f) continue;
            // The entries of `past` are prefixes too: "AnchorBL/Texture" leaves out that object,
            // everything below it and any sibling whose name begins with it.
            if (std::any_of(past.begin(), past.end(),
                            [&](const std::string& m) { return c.object.rfind(panel + "/" + m, 0) == 0; }))
                continue;
            const engine::DrawRect r = Visible(c);
            // Pieces clipped away entirely, such as the rows of a list scrolled out of view, must
            // not stretch an object's rectangle.
            if (r.w <= 0.0f || r.h <= 0.0f) continue;
            // emplace stores the rectangle only for an object not met before. For a later piece
            // `made` is false and the stored rectangle grows instead: pieces from 10 to 30 and
            // from 30 to 90 become one from 10 to 90.
            auto [it, made] = bounds.emplace(c.object, r);
            if (!made) {
                engine::DrawRect& b = it->second;
                b.Enclose(r);
            }
        }
        return bounds;
    }

    ::testing::AssertionResult Fits(const std::string& panel, const std::vector<std::string>& past = {}) {
        const engine::DrawList list = driver().Draw();
        // The edges come from the drawn list itself, not from the test's parameter.
        const float w = static_cast<float>(list.width), h = static_cast<float>(list.height);
        const std::map<std::string, engine::DrawRect> bounds = Bounds(list, panel, past);
        std::string off;
        // Goes through all objects before failing, so that one run names every offender with its
        // position and size.
        for (const auto& [object, r] : bounds) {
            if (!AxisFits(r.x, r.w, w) || !AxisFits(r.y, r.h, h)) {
                off += "\n  " + object + " (" + std::to_string(static_cast<int>(r.x)) + ", " +
                       std::to_string(static_cast<int>(r.y)) + ") " + std::to_string(static_cast<int>(r.w)) +
                       "x" + std::to_string(static_cast<int>(r.h));
            }
        }
        // With nothing drawn the loop above finds no offender, so an empty panel has to be failed
        // on its own.
        if (bounds.empty()) return ::testing::AssertionFailure() << panel << " draws nothing";
        if (!off.empty())
            return ::testing::AssertionFailure()
                   << panel << " draws past the screen's edge at " << Name(GetParam()) << ":" << off;
        return ::testing::AssertionSuccess();
    }

    // Every shown widget of the panel with a hit area lies on the screen, and a tap at its middle
    // reaches it or a widget of the same panel over it (a dialog over its screen's backdrop).
    ::testing::AssertionResult TapsReach(const std::string& panel) {
        engine::GameObject* root = driver().Find(panel);
        if (root == nullptr) return ::testing::AssertionFailure() << panel << " is not shown";
        int reached = 0;
        std::string missed;
        // A std::function, because the lambda calls itself for the children.
        std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* go) {
            // An inactive object hides everything below it, so the whole branch is left out.
            if (!go->activeInHierarchy()) return;
            auto* widget = go->GetComponent<engine::UIWidget>();
            // Only widgets a player could see and use are counted: with a hit area, enabled and
            // not faded out.
            if (widget != nullptr && widget->hitArea && widget->enabled() && widget->finalAlpha() > 0.01f) {
                const engine::TapTarget target =
                    engine::TapTarget::Widget(go, engine::DrawContext::PathOf(*go));
                auto r = target.Reached();
                // The ray is cast only for a target that has a place on the screen; without one
                // there is no point to aim at.
                engine::GameObject* hit =
                    target.placed() ? engine::UICamera::Raycast(target.point()) : nullptr;
                // A hit on anything below the panel's root is accepted, so a button lying under
                // the panel's own dialog does not count as missed. A hit on another panel, or on
                // nothing, does.
                if (r || (hit != nullptr && hit->transform()->IsChildOf(root->transform()))) {
                    ++reached;
                } else {
                    missed += "\n  " + std::string(r.message());
                }
            }
            // Children are visited whether or not the object itself takes taps, since containers
            // often have no widget.
            for (engine::Transform* child : go->transform()->children()) walk(child->gameObject());
        };
        walk(root);
        if (!missed.empty())
            return ::testing::AssertionFailure() << "at " << Name(GetParam()) << " not reached:" << missed;
        // Without this, a panel whose widgets had all lost their hit areas would pass.
        if (reached == 0) return ::testing::AssertionFailure() << panel << " has nothing to tap";
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult Shows(const std::string& panel) {
        // Stops at the first kind of failure: when something crosses the edge, the taps are not
        // tried and only the drawing is reported.
        auto fits = Fits(panel);
        if (!fits) return fits;
        return TapsReach(panel);
    }

    // Each of the panel's four tabs in turn shows every widget.
    void ThroughTabs(const std::string& panel, const std::string& tabs) {
        for (const char* tab : {"1", "2", "3", "4"}) {
            SCOPED_TRACE(panel + tabs + tab);
            ASSERT_TRUE(driver().Tap(panel + tabs + tab));
            EXPECT_TRUE(Shows(panel));
        }
    }

    // Time for a panel to come to rest after opening, so that it is not measured on its way in.
    void Settle(double seconds = 1.0) { driver().RunFor(seconds); }

    // The title is waited for only if the launch succeeded; either failure gives false, which the
    // tests assert on.
    bool Launched() {
        const Size s = GetParam();
        return LaunchAsShipped(s.width, s.height) && driver().RunUntilShown(kTitle + "/Grid/new", 400);
    }
};

// Title, settings, slots, name, leaders, intro, HUD, help, menu, the end-day question and game over,
// walked the way a player walks them.
TEST_P(ScreenFitTest, TheTitleAndTheRunShowEveryWidget) {
    ASSERT_TRUE(Launched());
    Settle();
    EXPECT_TRUE(Shows(kTitle));
    driver().Screenshot(ShotFile("fit-title-") + Name(GetParam()) + ".png");
    ASSERT_TRUE(driver().Tap(kTitle + "/AnchorTR/more"));
    // One tap must open exactly one address.
    EXPECT_EQ(driver().OpenedUrls().size(), 1u);
    ASSERT_TRUE(driver().Tap(kTitle + "/AnchorTR/setting"));
    ASSERT_TRUE(driver().RunUntilShown(kSettings + "/setting/close", 20));
    Settle(0.5);
    EXPECT_TRUE(Shows(kSettings));
    ASSERT_TRUE(driver().Tap(kSettings + "/setting/close"));
    // The next tap goes to the title, which must no longer lie under the settings.
    ASSERT_TRUE(driver().WaitFor(
        "the settings close", [this] { return driver().Find(kSettings) == nullptr; }, 40));

    // The title's info part is looked at twice: reached through `gono` and left by its Button,
    // then reached through `new`, where slot 1 leads on to the name.
    ASSERT_TRUE(driver().Tap(kTitle + "/Grid/gono"));
    EXPECT_TRUE(Shows(kTitle));
    ASSERT_TRUE(driver().Tap(kTitle + "/info/Button"));
    ASSERT_TRUE(driver().Tap(kTitle + "/Grid/new"));
    ASSERT_TRUE(driver().Tap(kTitle + "/info/Grid/1"));
    EXPECT_TRUE(Shows(kTitle));
    ASSERT_TRUE(driver().Type(kTitle + "/newName/Input", "Ann"));
    ASSERT_TRUE(driver().Tap(kTitle + "/newName/ok"));
    ASSERT_TRUE(driver().RunUntilShown(kLeaders + "/info/1/box", 20));
    Settle(0.5);
    EXPECT_TRUE(Shows(kLeaders));
    driver().Screenshot(ShotFile("fit-leaders-") + Name(GetParam()) + ".png");
    // The sixth leader is chosen only to look at the confirmation, then cancelled; the run starts
    // with the second.
    ASSERT_TRUE(driver().Tap(kLeaders + "/info/6/box"));
    EXPECT_TRUE(Shows(kLeaders));
    ASSERT_TRUE(driver().Tap(kLeaders + "/choice/cancle"));
    ASSERT_TRUE(driver().Tap(kLeaders + "/info/2/box"));
    ASSERT_TRUE(driver().Tap(kLeaders + "/choice/ok"));

    ASSERT_TRUE(driver().RunUntilShown(kIntro + "/next", 80));
    Settle(1.5);
    EXPECT_TRUE(Shows(kIntro));
    driver().Screenshot(ShotFile("fit-intro-") + Name(GetParam()) + ".png");
    ASSERT_TRUE(driver().Tap(kIntro + "/next"));
    ASSERT_TRUE(driver().RunUntilShown(kHud + "/AnchorT/Label", 80));
    // The HUD can already be shown while the intro still lies over it. TapsReach counts a hit on
    // another panel as a miss, so the intro has to be gone first.
    ASSERT_TRUE(driver().WaitFor(
        "the intro closes", [this] { return driver().Find(kIntro) == nullptr; }, 80));
    Settle();
    EXPECT_TRUE(Shows(kHud));
    const std::string hudShot = ShotFile("fit-hud-") + Name(GetParam()) + ".png";
    ASSERT_TRUE(driver().Screenshot(hudShot));
    // The draw list tells only where things are placed, so the picture itself is checked as well.
    EXPECT_TRUE(ShotPixels::Load(hudShot).Filled());

    ASSERT_TRUE(driver().Tap(kHud + "/AnchorBL/help"));
    ASSERT_TRUE(driver().RunUntilShown(kHelp + "/close", 20));
    Settle(0.5);
    ThroughTabs(kHelp, "/btn/");
    ASSERT_TRUE(driver().Tap(kHelp + "/close"));
    ASSERT_TRUE(driver().WaitFor(
        "the help closes", [this] { return driver().Find(kHelp) == nullptr; }, 40));

    ASSERT_TRUE(driver().Tap(kHud + "/AnchorB/right/Button3"));
    ASSERT_TRUE(driver().RunUntilShown(kMenu + "/close", 40));
    Settle(0.5);
    ThroughTabs(kMenu, "/Grid/");
    driver().Screenshot(ShotFile("fit-menu-") + Name(GetParam()) + ".png");
    ASSERT_TRUE(driver().Tap(kMenu + "/close"));
    ASSERT_TRUE(driver().WaitFor(
        "the menu closes", [this] { return driver().Find(kMenu) == nullptr; }, 40));

    // Opened directly, as no step of this walk loses the run.
    WorldScreensUI::Instance().GameOverUIOpen();
    ASSERT_TRUE(driver().RunUntilShown(kGameOver + "/Label", 20));
    Settle(1.5);
    EXPECT_TRUE(Shows(kGameOver));
    // Its picture reaches the top and the bottom edge: no bands of the bare backdrop at 4:3.
    const std::string overShot = ShotFile("fit-gameover-") + Name(GetParam()) + ".png";
    ASSERT_TRUE(driver().Screenshot(overShot));
    const ShotPixels over = ShotPixels::Load(overShot);
    ASSERT_GT(over.width(), 0);
    // Two bands of 40 rows, one at the top edge and one at the bottom.
    for (const int top : {0, over.height() - 40}) {
        SCOPED_TRACE("rows from " + std::to_string(top));
        const size_t bare = over.Near(0, top, over.width(), top + 40, 5, 5, 8, 6);
        // Fewer than one pixel in twenty may have the backdrop's colour: at 1024 wide that is 2048
        // of the band's 40960. Some dark pixels belong to the picture, so the limit is not 0.
        EXPECT_LT(bare, static_cast<size_t>(over.width()) * 40 / 20) << "backdrop pixels in the band";
    }
}

// The ending's four pages and the battle playback.
TEST_P(ScreenFitTest, TheEndingAndTheBattleShowEveryWidget) {
    ASSERT_TRUE(Launched());
    EndMovieUI::Instance().Open();
    ASSERT_TRUE(driver().RunUntilShown(kEnding + "/bg", 10));
    Settle(4.0);
    EXPECT_TRUE(Shows(kEnding));
    // Only Fits is asked after each tap, since the tap itself shows that `bg` can be reached.
    for (int tap = 1; tap <= 7; ++tap) {
        SCOPED_TRACE("ending tap " + std::to_string(tap));
        ASSERT_TRUE(driver().Tap(kEnding + "/bg"));
        Settle(3.0);
        EXPECT_TRUE(Fits(kEnding));
    }
    driver().Screenshot(ShotFile("fit-ending-") + Name(GetParam()) + ".png");
    EndMovieUI::Instance().CloseUI();
    ASSERT_TRUE(driver().WaitFor(
        "the ending closes", [this] { return driver().Find(kEnding) == nullptr; }, 40));

    // An empty team on map 2, a street: this test looks at the playback's frame and buttons, while
    // the survivors have a test of their own below.
    BattleUI::Instance().Open(
        {}, 1.0f, 2, true, [] {}, 0);
    ASSERT_TRUE(driver().RunUntilShown(kBattle + "/AnchorB/Next", 400));
    Settle(0.5);
    // The foreground reaches below a 16:9 screen so that it still meets the bottom of a 4:3 one.
    EXPECT_TRUE(Fits(kBattle, {"battle/map/heroParent", "battle/map/enemyParent", "battle/map/1", "AnchorBL/Texture",
                               "AnchorBr/Texture"}));
    // Fits and TapsReach are called separately here because Shows takes no list of exceptions.
    EXPECT_TRUE(TapsReach(kBattle));
    driver().Screenshot(ShotFile("fit-battle-") + Name(GetParam()) + ".png");
}

// Each event dialog shows its picture beside the text panel, never over it, and both on the screen;
// the trader's three buttons stand inside the panel.
TEST_P(ScreenFitTest, EachEventPictureStandsBesideItsTextPanel) {
    ASSERT_TRUE(Launched());
    struct Case {
        int type;  // 0: the trader
        const char* picture;
    };
    const std::vector<Case> cases = {
        {Evnet_Help, "info/Texture"},          {Event_tianyinghaoguangbo, "info/Texture"},
        {Event_Power_info, "info/Texture"},    {Event_HelpTeamLost, "info/Texture"},
        {Event_SafeHouseBattle, "info/attack"}, {0, "info/Texture"},
    };
    WorldScreens& world = Seam<WorldScreens>::Get();
    for (const Case& c : cases) {
        SCOPED_TRACE("event " + std::to_string(c.type) + " at " + Name(GetParam()));
        // The trader has no event type of his own in this table, so 0 selects the separate call
        // that opens his dialog.
        if (c.type == 0) {
            world.EventUIShopOpen(0);
        } else {
            world.EventUIOpen(c.type);
        }
        ASSERT_TRUE(driver().RunUntilShown(kEvent + "/info/frame", 40));
        Settle(1.0);
        const engine::DrawList list = driver().Draw();
        // Bounds is used directly instead of Fits, because the picture and the panel have to be
        // compared with each other.
        const auto bounds = Bounds(list, kEvent);
        const auto picture = bounds.find(kEvent + "/" + c.picture);
        const auto frame = bounds.find(kEvent + "/info/frame");
        // Both are asserted before use, as the end iterator must not be dereferenced.
        ASSERT_NE(picture, bounds.end()) << "no picture drawn";
        ASSERT_NE(frame, bounds.end()) << "no text panel drawn";
        const engine::DrawRect& p = picture->second;
        const engine::DrawRect& f = frame->second;
        // With the two checks below, this orders everything from left to right: screen edge,
        // picture, panel, screen edge. Touching is allowed, so a picture ending at 500 beside a
        // panel starting at 500 passes.
        EXPECT_LE(p.x + p.w, f.x) << "the picture reaches " << p.x + p.w << ", the panel starts at " << f.x;
        EXPECT_GE(p.x, 0.0f);
        EXPECT_LE(f.x + f.w, static_cast<float>(list.width));
        if (c.type == 0) {
            for (const char* button : {"info/go", "info/shopad", "info/cancle"}) {
                const auto b = bounds.find(kEvent + "/" + button);
                ASSERT_NE(b, bounds.end()) << button;
                EXPECT_GE(b->second.x, f.x) << button << " crosses the panel's left edge";
                EXPECT_LE(b->second.x + b->second.w, f.x + f.w) << button << " crosses the panel's right edge";
            }
        }
        driver().Screenshot(ShotFile("fit-event-" + std::to_string(c.type) + "-") + Name(GetParam()) + ".png");
        EventUI::Instance().CloseUI();
        // The next case waits for the same info/frame path; if the old dialog were still there,
        // that wait would end at once on the wrong one.
        ASSERT_TRUE(driver().WaitFor(
            "the event closes", [this] { return driver().FindAny(kEvent + "/info") == nullptr; }, 40));
    }
}

// A lone guard and a team of four stand on the ground of the playback, between the far edge of the
// road and the foreground, at both shapes of screen.
TEST_P(ScreenFitTest, TheBattlesSurvivorsStandOnTheGround) {
    ASSERT_TRUE(Launched());
    // Survivors made for this test, added to the roster first because the playback is given only
    // their IDs.
    for (int id = 901; id <= 904; ++id) GameData::Instance().HeroDataList.push_back(std::make_shared<HeroData>(id, 1));
    struct Case {
        int map;  // 1 the shelter's, 2 a street
        std::vector<int> team;
    };
    const std::vector<Case> cases = {{1, {901}}, {2, {901, 902, 903, 904}}};
    for (const auto& [map, team] : cases) {
        SCOPED_TRACE(std::to_string(team.size()) + " on map " + std::to_string(map) + " at " + Name(GetParam()));
        BattleUI::Instance().Open(team, 1.0f, map, true, [] {}, 0);
        ASSERT_TRUE(driver().RunUntil(
            [&] {
                // Opening does not fill the line at once: wait until it has as many survivors as
                // the team and the last one has a root object, which is renamed below.
                auto& line = BattleUI::Instance().BattleHeroList;
                return line.size() == team.size() && line.back()->RootTrans() != nullptr;
            },
            40));
        auto& line = BattleUI::Instance().BattleHeroList;
        // Gives each survivor a path of his own, so that his draw commands can be told from those
        // of the others. The names must be set before the list is drawn.
        for (size_t k = 0; k < line.size(); ++k) line[k]->RootTrans()->gameObject()->SetName("avatar" + std::to_string(k));
        driver().Step();
        const engine::DrawList list = driver().Draw();
        // The playback's picture is 1280 units wide, centred, and fills the screen's width.
        const float unit = static_cast<float>(list.width) / 1280.0f;
        const float middle = static_cast<float>(list.height) / 2.0f;
        // At 1280x720 a unit is 1 pixel and the middle 360, so feet belong between 400 and 610. At
        // 1024x768 a unit is 0.8 and the middle 384, which gives 416 to 584.
        const float farEdge = middle + 40.0f * unit, nearEdge = middle + 250.0f * unit;
        for (size_t k = 0; k < line.size(); ++k) {
            // The starting values lose against any real rectangle, and feet stays at -1 if no
            // command matches, which the assertion after the loop catches.
            float feet = -1, left = 1e9f, right = -1e9f;
            const std::string avatar = "/heroParent/avatar" + std::to_string(k) + "/";
            for (const engine::DrawCommand& c : list.commands) {
                // The muzzle flash is no part of the body and would widen the rectangle. The slash
                // that ends `avatar` keeps avatar1 apart from a name such as avatar10.
                if (c.object.find(avatar) == std::string::npos || c.object.find("MuzzleFlash") != std::string::npos)
                    continue;
                // y grows downwards, so the largest bottom edge is where the survivor stands.
                feet = std::max(feet, c.rect.y + c.rect.h);
                left = std::min(left, c.rect.x);
                right = std::max(right, c.rect.x + c.rect.w);
            }
            ASSERT_GE(feet, 0.0f) << "avatar " << k << " draws nothing";
            EXPECT_GE(feet, farEdge) << "avatar " << k << " stands above the road";
            EXPECT_LE(feet, nearEdge) << "avatar " << k << " stands below the ground";
            EXPECT_GE(left, 0.0f) << "avatar " << k;
            EXPECT_LE(right, static_cast<float>(list.width)) << "avatar " << k;
        }
        driver().Screenshot(ShotFile("fit-battle-team" + std::to_string(team.size()) + "-") + Name(GetParam()) + ".png");
        BattleUI::Instance().EffectClose(nullptr);
        ASSERT_TRUE(driver().WaitFor(
            "the playback closes", [this] { return driver().Find(kBattle) == nullptr; }, 80));
    }
}

// The ending in each language: every page's texts stay on the screen and apart from each other, and
// its pictures reach the top and the bottom edge (no bands of the bare backdrop at 4:3).
TEST_P(ScreenFitTest, TheEndingFillsTheScreenInEveryLanguage) {
    ASSERT_TRUE(Launched());
    for (int language : {1, 2, 3}) {
        SCOPED_TRACE("language " + std::to_string(language));
        // Set before the ending opens, so that its texts are made in this language.
        Language::Type = language;
        EndMovieUI::Instance().Open();
        ASSERT_TRUE(driver().RunUntilShown(kEnding + "/bg", 10));
        Settle(4.0);
        for (int tap = 1; tap <= 7; ++tap) {
            SCOPED_TRACE("ending tap " + std::to_string(tap));
            ASSERT_TRUE(driver().Tap(kEnding + "/bg"));
            Settle(3.0);
            EXPECT_TRUE(Fits(kEnding));
            const engine::DrawList list = driver().Draw();
            // One rectangle for each text object, merged from its commands as Bounds does, but for
            // text alone: pictures may lie under texts, while two texts may not meet.
            std::map<std::string, engine::DrawRect> texts;
            for (const engine::DrawCommand& c : list.commands) {
                if (c.kind != engine::DrawCommand::Kind::Text || c.object.rfind(kEnding + "/", 0) != 0 ||
                    c.color.a <= 0.01f)
                    continue;
                auto [it, made] = texts.emplace(c.object, c.rect);
                if (!made) it->second.Enclose(c.rect);
            }
            // Starting b just after a compares each pair once and no text with itself.
            for (auto a = texts.begin(); a != texts.end(); ++a)
                for (auto b = std::next(a); b != texts.end(); ++b) {
                    const engine::DrawRect& p = a->second;
                    const engine::DrawRect& q = b->second;
                    // Two rectangles overlap only if they do so on both axes. The comparisons are
                    // strict, so a line from 100 to 140 and the next from 140 to 180 do not meet.
                    EXPECT_FALSE(p.x < q.x + q.w && q.x < p.x + p.w && p.y < q.y + q.h && q.y < p.y + p.h)
                        << a->first << " meets " << b->first;
                }
            const std::string shot = ShotFile("fit-ending-") + std::to_string(language) + "-" + std::to_string(tap) +
                                     "-" + Name(GetParam()) + ".png";
            ASSERT_TRUE(driver().Screenshot(shot));
            const ShotPixels page = ShotPixels::Load(shot);
            ASSERT_GT(page.width(), 0);
            for (const int top : {0, page.height() - 40}) {
                // The same band check as for the game over screen, with the ending's own backdrop
                // colour.
                const size_t bare = page.Near(0, top, page.width(), top + 40, 13, 13, 20, 6);
                EXPECT_LT(bare, static_cast<size_t>(page.width()) * 40 / 20) << "backdrop in the rows from " << top;
            }
        }
        // Closed after each language, so that the next one opens the ending anew instead of going
        // on from the last page.
        EndMovieUI::Instance().CloseUI();
        ASSERT_TRUE(driver().WaitFor(
            "the ending closes", [this] { return driver().Find(kEnding) == nullptr; }, 40));
    }
    // The language is shared by everything in the process, so it is set back to 1 after the last
    // round.
    Language::Type = 1;
}

// One widescreen size and one 4:3 size, with the size as the suffix of each test's name, so a
// failure shows at once which shape of screen it belongs to.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenFitTest, ::testing::Values(Size{1280, 720}, Size{1024, 768}),
                         [](const ::testing::TestParamInfo<Size>& info) { return Name(info.param); });
