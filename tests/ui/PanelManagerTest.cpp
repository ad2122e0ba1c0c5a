/*
 * Runs the PanelManager through whole panel lives: request, load, Awake, show, close, destroy. The
 * fixture supplies a scene with the UI roots, a loader that makes up layouts and textures, and
 * counting screens registered by name. A request starts a load, and the panel is built in a later
 * frame, once the asset cache has been stepped. Closing then hides the panel, destroys it or
 * shrinks it first, depending on the screen. The managers outlive a test, so TearDown has to empty
 * them for the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/AssetManager.h"
#include "core/AssetStore.h"
#include "core/GlobalScripts.h"
#include "core/ResourceManager.h"
#include "core/Seam.h"
#include "core/TimerManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTree.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ClosedScreens.h"
#include "engine/render/Material.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "flow/GameModule.h"
#include "ui/MessageBoxUI.h"
#include "ui/PanelManager.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicManager.h"
#include "ui/WaitLoadingUI.h"
#include "world/WorldScreens.h"

namespace {

// Runs the asset cache and the timers every frame, as the root component does.
class FrameSteps : public engine::MonoBehaviour {
public:
    // Assets are stepped before timers in each frame. The scene holds this component under the
    // type name PanelTestFrame, so SetUp must register it before the scene is booted.
    void Update() override {
        AssetManager::Instance().Update();
        TimerManager::Instance().OnUpdate();
    }
};

// A screen that counts its panel's life.
class CountingUI : public UILogicBase {
public:
    int awakes = 0;
    int destroys = 0;
    int clicks = 0;
    // Local x scale seen at Awake, which tells whether pad scaling came before or after it.
    float awakeScale = 0;
    void Awake(UIBehaviourBase* uibase) override {
        UILogicBase::Awake(uibase);
        ++awakes;
        awakeScale = transform->localScale().x;
        if (engine::Transform* button = transform->Find("Button")) {
            // The callback holds this; the screens sit in the fixture's map until after TearDown
            // has destroyed their panels.
            uibase->AddClick(button->gameObject(), [this](engine::GameObject*) { ++clicks; });
        }
    }
    void Destroy() override {
        UILogicBase::Destroy();
        ++destroys;
    }
};

const char* kScene = R"({"objects": [
  {"name": "AppMain", "components": [{"type": "PanelTestFrame"}]},
  {"name": "UIRoot_uipkg", "children": [{"name": "Camera", "children": [
    {"name": "UIParent", "children": [{"name": "LeftInTheScene"}]},
    {"name": "UITips"},
    {"name": "action"},
    {"name": "normalUIEffect", "components": [
      {"type": "TweenScale", "tweenGroup": 0, "from": [0.5, 0.5, 1], "to": [1, 1, 1], "duration": 0.25, "enabled": false},
      {"type": "TweenScale", "tweenGroup": 1, "from": [1, 1, 1], "to": [0.5, 0.5, 1], "duration": 0.5, "enabled": false},
      {"type": "TweenPosition", "duration": 0.3, "enabled": false}]}]}]}]})";

std::string Layout(const std::string& name) {
    // One screen is drawn larger on pads.
    const std::string pad = name == "ChoiceHeroUI"
                                ? R"("components": [{"type": "UIScaleSizeForPad", "PadScaleSize": 1.5}], )"
                                : "";
    // One layout serves every screen, so it carries what the different screens look for: the
    // message box's three buttons, the toast template word_item with its tweens, a texture and a
    // label. The name goes into the JSON unescaped and must stay a plain word.
    return R"({"name": ")" + name + R"(", )" + pad + R"("children": [
    {"name": "bg"}, {"name": "Button"}, {"name": "Picture", "components": [{"type": "UITexture"}]}, {"name": "infoLabel", "components": [{"type": "UILabel"}]},
    {"name": "ButtonOK"}, {"name": "ButtonConfim"}, {"name": "ButtonCancle"},
    {"name": "word_item", "components": [{"type": "UILabel"}, {"type": "TweenPosition"},
                                         {"type": "TweenScale"}, {"type": "TweenAlpha"}]}]})";
}

class PanelManagerTest : public ::testing::Test {
protected:
    // Order matters: component types, screens and the loader are in place before BootJson, the
    // last step, builds the scene that uses them.
    void SetUp() override {
        GameModule::Register();
        engine::ComponentRegistry::Instance().Register<FrameSteps>("PanelTestFrame");
        TimerManager::Instance().Init();
        for (const char* name : {"MenuUI", "HelpUI", "ChoiceHeroUI", "GMUI"}) {
            // A map does not move its elements, so these addresses stay good while other keys are
            // added. Each test has its own fixture and so registers its own screens anew.
            UILogicManager::Register(name, &screens[name]);
        }
        AssetStore::SetLoader([this](EAssetType, const std::string& path) {
            // Counted before any check, so failed paths are listed too and TearDown can drop them
            // from the cache.
            ++loads[path];
            // rfind from position 0 tests for a prefix. Any texture name counts as found, so tests
            // may invent them.
            if (path.rfind("BuildResData/ResUI/Texture/", 0) == 0) {
                auto texture = std::make_shared<LoadedAsset>();
                texture->type = EAssetType::Texture;
                texture->path = path;
                return texture;
            }
            const std::string prefix = "BuildResData/ResUI/UIPKG/";
            // A null result is a failed load. missing is asked for the key alone, so an entry set
            // to false would also fail.
            if (path.rfind(prefix, 0) != 0 || missing.count(path)) return std::shared_ptr<LoadedAsset>();
            std::string name = path.substr(prefix.size());
            // Cuts the last six characters without looking at them: MenuUI_uipkg becomes MenuUI.
            name = name.substr(0, name.size() - std::string("_uipkg").size());
            auto asset = std::make_shared<LoadedAsset>();
            asset->type = EAssetType::UI;
            asset->prefab = engine::ObjectTree::BuildTemplateText(Layout(name), path);
            asset->isPrefab = true;
            return asset;
        });
        driver.BootJson(kScene);
    }
    void TearDown() override {
        // The managers live for the process: let every panel go through its destroy step.
        for (engine::GameObject* root : engine::Engine::Instance().rootObjects()) engine::Destroy(root);
        // Destroy takes effect at the end of a frame. This step lets the panels release their
        // assets while the screens and the loader are there.
        driver.Step();
        for (const auto& [path, count] : loads) {
            // The cache knows assets by bare name, the part after the last slash. A left-over
            // entry could answer the next test's request without its loader.
            AssetManager::Instance().ForceRemoveResource(path.substr(path.rfind('/') + 1));
        }
        // The loader holds this, so it must go before the fixture does.
        AssetStore::SetLoader(nullptr);
    }

    PanelManager& pm() { return *PanelManager::Instance(); }
    // Sees the UIParent branch, where CreatePanel puts panels; tips go to UITips and need the full
    // path. Hidden panels and those waiting for the end of the frame are found too, and null means
    // the panel is gone or not built.
    engine::GameObject* Panel(const std::string& name) {
        return driver.FindAny("UIRoot_uipkg/Camera/UIParent/" + name);
    }

    engine::TestDriver driver;
    std::map<std::string, CountingUI> screens;
    std::map<std::string, int> loads;
    std::map<std::string, bool> missing;
};

}  // namespace

TEST_F(PanelManagerTest, FirstUseClearsTheSceneCopiesAndAPanelArrivesInALaterFrame) {
    ASSERT_NE(Panel("LeftInTheScene"), nullptr);
    pm().CreatePanel("ChoiceHeroUI");
    EXPECT_EQ(Panel("ChoiceHeroUI"), nullptr);  // never inside the request
    driver.Step(2);
    EXPECT_EQ(Panel("LeftInTheScene"), nullptr);
    engine::GameObject* panel = Panel("ChoiceHeroUI");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->layer(), engine::LayerMask::NameToLayer("UI"));
    EXPECT_EQ(screens["ChoiceHeroUI"].awakes, 1);
    EXPECT_EQ(screens["ChoiceHeroUI"].gameObject.get(), panel);
    // Arrival takes the name off the open list, so an empty list here means no request is pending.
    EXPECT_TRUE(pm().openList().empty());
}

TEST_F(PanelManagerTest, OpeningTwiceBeforeArrivalBuildsOnePanel) {
    pm().CreatePanel("ChoiceHeroUI");
    pm().CreatePanel("ChoiceHeroUI");
    // Each request adds its own entry, though the name is waiting already; the arrival takes off
    // one, which leaves 2 - 1 = 1 below.
    EXPECT_EQ(pm().openList().size(), 2u);
    driver.Step(2);
    EXPECT_EQ(screens["ChoiceHeroUI"].awakes, 1);
    EXPECT_EQ(pm().openList().size(), 1u);  // taken off by the next close
    pm().CreatePanel("ChoiceHeroUI");       // exists: only shown again
    EXPECT_EQ(screens["ChoiceHeroUI"].awakes, 1);
    pm().ClosePanel("ChoiceHeroUI");
    EXPECT_TRUE(pm().openList().empty());
    driver.Step();
    EXPECT_EQ(Panel("ChoiceHeroUI"), nullptr);
    EXPECT_EQ(screens["ChoiceHeroUI"].destroys, 1);
    EXPECT_FALSE(screens["ChoiceHeroUI"].mono);
}

TEST_F(PanelManagerTest, ClosedWhileLoadingIsBuiltHiddenAndReopenedWithoutAwake) {
    pm().CreatePanel("ChoiceHeroUI");
    // Closing does not cancel the load: the panel arrives, runs Awake and is left hidden. The next
    // open then just shows it, so awakes stays 1.
    pm().ClosePanel("ChoiceHeroUI");
    driver.Step(2);
    engine::GameObject* panel = Panel("ChoiceHeroUI");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(screens["ChoiceHeroUI"].awakes, 1);
    pm().CreatePanel("ChoiceHeroUI");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(screens["ChoiceHeroUI"].awakes, 1);
}

TEST_F(PanelManagerTest, TweenedScreenShrinksThenGoesAndLeavesInputAloneMeanwhile) {
    pm().CreatePanel("MenuUI");
    driver.Step(2);
    engine::GameObject* panel = Panel("MenuUI");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetComponent<engine::TweenScale>(), nullptr);  // open tween
    // 0.5 s outlasts the 0.25 s open tween, so the scale has settled at 1 before the close starts.
    driver.RunFor(0.5);
    EXPECT_EQ(panel->transform()->localScale(), engine::Vector3(1, 1, 1));

    engine::GameObject* button = panel->transform()->Find("Button")->gameObject();
    engine::UIEventListener::Get(button)->onClick(button);
    EXPECT_EQ(screens["MenuUI"].clicks, 1);

    screens["MenuUI"].CloseUI();
    EXPECT_FALSE(panel->transform()->Find("bg")->gameObject()->activeSelf());
    engine::UIEventListener::Get(button)->onClick(button);
    EXPECT_EQ(screens["MenuUI"].clicks, 1);  // a closing panel takes no input
    // Halfway through the 0.5 s close tween the panel is there but smaller than 1; another 0.3 s
    // makes 0.55 s, past its end.
    driver.RunFor(0.25);
    ASSERT_NE(Panel("MenuUI"), nullptr);
    EXPECT_LT(panel->transform()->localScale().x, 1.0f);
    driver.RunFor(0.3);
    EXPECT_EQ(Panel("MenuUI"), nullptr);
    EXPECT_EQ(screens["MenuUI"].destroys, 1);
}

// Opened again while its close tween runs: the closing panel goes at once, taking no input, and the
// screen is built anew (its Awake runs again on the fresh panel, which outlives the old close).
TEST_F(PanelManagerTest, ReopeningDuringTheCloseTweenBuildsTheScreenAnew) {
    for (const char* name : {"HelpUI", "MenuUI"}) {
        SCOPED_TRACE(name);
        pm().CreatePanel(name);
        driver.Step(2);
        driver.RunFor(0.5);
        engine::GameObject* old = Panel(name);
        ASSERT_NE(old, nullptr);
        const int awakes = screens[name].awakes;
        pm().ClosePanel(name);
        EXPECT_TRUE(pm().IsClosing(name));
        driver.RunFor(0.25);
        pm().CreatePanel(name);
        EXPECT_FALSE(pm().IsClosing(name));
        // Marked within the CreatePanel call itself; the object lasts until the frame ends, which
        // is why its button can be clicked below.
        EXPECT_TRUE(old->pendingDestroy());
        engine::GameObject* oldButton = old->transform()->Find("Button")->gameObject();
        engine::UIEventListener::Get(oldButton)->onClick(oldButton);
        EXPECT_EQ(screens[name].clicks, 0) << "the old panel takes no input";
        driver.Step(2);
        engine::GameObject* fresh = Panel(name);
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh, old);
        EXPECT_EQ(screens[name].awakes, awakes + 1);
        // The old close had about 0.25 s left to wait; running 1 s shows that its delayed destroy
        // is gone and does not hit the new panel by name.
        driver.RunFor(1.0);
        EXPECT_EQ(Panel(name), fresh) << "still there after the old wait";
        EXPECT_EQ(fresh->transform()->localScale(), engine::Vector3(1, 1, 1));
        EXPECT_TRUE(fresh->transform()->Find("bg")->gameObject()->activeSelf());
        engine::GameObject* button = fresh->transform()->Find("Button")->gameObject();
        engine::UIEventListener::Get(button)->onClick(button);
        EXPECT_EQ(screens[name].clicks, 1);
        EXPECT_EQ(screens[name].gameObject.get(), fresh);
    }
}

// A panel forced out during its close tween takes its delayed destroy with it: a new panel of the
// same name built meanwhile stays.
TEST_F(PanelManagerTest, AForcedCloseDuringTheCloseTweenSparesTheNextPanel) {
    pm().CreatePanel("HelpUI");
    driver.Step(2);
    driver.RunFor(0.5);
    engine::GameObject* old = Panel("HelpUI");
    ASSERT_NE(old, nullptr);
    pm().ClosePanel("HelpUI");
    ASSERT_TRUE(pm().IsClosing("HelpUI"));
    // A forced close skips the tween and ends the waiting close as well; without that, the wait
    // would run out during the long run below and could take the new panel.
    pm().ForceCLosePanel("HelpUI");
    EXPECT_FALSE(pm().IsClosing("HelpUI"));
    pm().CreatePanel("HelpUI");
    driver.Step(2);
    engine::GameObject* next = Panel("HelpUI");
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, old);
    driver.RunFor(1.0);
    EXPECT_EQ(Panel("HelpUI"), next);
    EXPECT_EQ(screens["HelpUI"].awakes, 2);
}

// A panel dropped during its close tween goes at the end of the frame and takes no input; the next
// CreatePanel builds a new one, which neither the old close's wait nor the old panel's going
// takes from the screen.
TEST_F(PanelManagerTest, DroppingAClosingPanelLetsTheNextOpenBuildANewOneThatStays) {
    pm().CreatePanel("HelpUI");
    driver.Step(2);
    driver.RunFor(0.5);
    engine::GameObject* old = Panel("HelpUI");
    ASSERT_NE(old, nullptr);
    pm().ClosePanel("HelpUI");
    driver.RunFor(0.25);
    pm().DropPanel("HelpUI");
    EXPECT_FALSE(pm().IsClosing("HelpUI"));
    engine::GameObject* oldButton = old->transform()->Find("Button")->gameObject();
    engine::UIEventListener::Get(oldButton)->onClick(oldButton);
    EXPECT_EQ(screens["HelpUI"].clicks, 0) << "a dropped panel takes no input";
    // Asked for in the same frame as the drop, while the old panel object is there: the manager
    // must not take it for an existing panel and just show it.
    pm().CreatePanel("HelpUI");
    driver.Step(2);
    // The new panel was built before the old one went: the old one's going runs no Destroy.
    EXPECT_EQ(screens["HelpUI"].awakes, 2);
    EXPECT_EQ(screens["HelpUI"].destroys, 0);
    engine::GameObject* fresh = Panel("HelpUI");
    ASSERT_NE(fresh, nullptr);
    driver.RunFor(1.0);
    EXPECT_EQ(Panel("HelpUI"), fresh) << "still there after the old close's wait";
    EXPECT_EQ(screens["HelpUI"].gameObject.get(), fresh);
    engine::GameObject* button = fresh->transform()->Find("Button")->gameObject();
    engine::UIEventListener::Get(button)->onClick(button);
    EXPECT_EQ(screens["HelpUI"].clicks, 1);
}

// An untweened screen closed in this frame is still there until the frame ends, but takes no input.
TEST_F(PanelManagerTest, AClosedUntweenedScreenTakesNoInputBeforeItGoes) {
    pm().CreatePanel("ChoiceHeroUI");
    driver.Step(2);
    engine::GameObject* panel = Panel("ChoiceHeroUI");
    ASSERT_NE(panel, nullptr);
    engine::GameObject* button = panel->transform()->Find("Button")->gameObject();
    engine::UIEventListener::Get(button)->onClick(button);
    EXPECT_EQ(screens["ChoiceHeroUI"].clicks, 1);
    screens["ChoiceHeroUI"].CloseUI();
    // Destroy waits for the end of the frame, so the button exists and its listener can be called;
    // the click is refused because the close has begun.
    ASSERT_NE(Panel("ChoiceHeroUI"), nullptr);
    engine::UIEventListener::Get(button)->onClick(button);
    EXPECT_EQ(screens["ChoiceHeroUI"].clicks, 1);
    driver.Step();
    EXPECT_EQ(Panel("ChoiceHeroUI"), nullptr);
}

// Built afresh while the old panel shrinks away: the old one goes at once and takes no input, the
// new one is awoken and outlives the old one's close.
TEST_F(PanelManagerTest, BuildingAnewDropsAClosingPanel) {
    pm().CreatePanel("MenuUI");
    driver.Step(2);
    driver.RunFor(0.5);
    engine::GameObject* old = Panel("MenuUI");
    ASSERT_NE(old, nullptr);
    pm().ClosePanel("MenuUI");
    ASSERT_TRUE(pm().IsClosing("MenuUI"));
    // CreatePanelAnew is called here by EUILogicType rather than by name and, like reopening in
    // the middle of a close, drops the closing panel first.
    pm().CreatePanelAnew(EUILogicType::MenuUI);
    EXPECT_TRUE(old->pendingDestroy());
    EXPECT_FALSE(pm().IsClosing("MenuUI"));
    engine::GameObject* oldButton = old->transform()->Find("Button")->gameObject();
    engine::UIEventListener::Get(oldButton)->onClick(oldButton);
    EXPECT_EQ(screens["MenuUI"].clicks, 0);
    driver.Step(2);
    engine::GameObject* fresh = Panel("MenuUI");
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->pendingDestroy());
    EXPECT_EQ(screens["MenuUI"].awakes, 2);
    driver.RunFor(1.0);
    EXPECT_EQ(Panel("MenuUI"), fresh) << "the old close does not take the new panel";
    engine::GameObject* button = fresh->transform()->Find("Button")->gameObject();
    engine::UIEventListener::Get(button)->onClick(button);
    EXPECT_EQ(screens["MenuUI"].clicks, 1);
}

TEST_F(PanelManagerTest, WaitingOverlayIsHiddenAndOtherScreensGoAtTheEndOfTheFrame) {
    auto& wait = WaitLoadingUI::Instance();
    // Hiding before the panel exists must be tolerated. Show then starts the load and the second
    // Hide falls into it, so the overlay arrives inactive.
    wait.Hide();  // before the panel exists
    wait.Show();
    wait.Hide();
    driver.Step(2);
    engine::GameObject* overlay = Panel("WaitLoadingUI");
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->activeSelf());
    wait.Show();
    EXPECT_TRUE(overlay->activeSelf());
    // This screen is kept when closed: the same object is found a frame later, just inactive,
    // ready to be shown again as Show did above.
    pm().ClosePanel(EUILogicType::WaitLoadingUI);
    driver.Step();
    EXPECT_EQ(Panel("WaitLoadingUI"), overlay);
    EXPECT_FALSE(overlay->activeSelf());

    pm().CreatePanel("ChoiceHeroUI");
    driver.Step(2);
    pm().ClosePanel("ChoiceHeroUI");
    EXPECT_NE(Panel("ChoiceHeroUI"), nullptr);
    driver.Step();
    EXPECT_EQ(Panel("ChoiceHeroUI"), nullptr);

    pm().ClosePanel("");
    pm().ClosePanel("NeverOpenedUI");
}

// Each way a screen leaves the window tells the renderer, once, when it has gone, so that its
// pictures go with it; opening a screen or closing one that is not there tells nothing.
TEST_F(PanelManagerTest, AScreenThatGoesTellsTheRendererOnceWhenItHasGone) {
    struct Case {
        const char* what;
        const char* name;
        std::function<void(PanelManager&, const std::string&)> close;
        // A negative value skips the early check, since hiding counts as gone at once; 0 looks
        // straight after the call, before a frame has destroyed the panel.
        double before;  // seconds after the close at which it is still there
        double after;   // seconds after the close at which it is gone
    };
    const Case cases[] = {
        {"closed", "ChoiceHeroUI", [](PanelManager& p, const std::string& n) { p.ClosePanel(n); }, 0, 0.1},
        {"closed with its shrinking tween", "MenuUI", [](PanelManager& p, const std::string& n) { p.ClosePanel(n); },
         0.3, 0.6},
        {"forced closed", "HelpUI", [](PanelManager& p, const std::string& n) { p.ForceCLosePanel(n); }, 0, 0.1},
        {"hidden on close", "WaitLoadingUI", [](PanelManager& p, const std::string& n) { p.ClosePanel(n); }, -1, 0.1},
        {"hidden", "GMUI", [](PanelManager& p, const std::string& n) { p.HidePanel(n); }, -1, 0.1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        pm().CreatePanel(k.name);
        driver.Step(2);
        driver.RunFor(0.5);
        ASSERT_NE(Panel(k.name), nullptr);
        // The counter is static and runs on from one case to the next, so each check is made
        // against a value noted just before the close.
        const int opened = engine::ClosedScreens::count();
        k.close(pm(), k.name);
        if (k.before >= 0) {
            driver.RunFor(k.before);
            EXPECT_EQ(engine::ClosedScreens::count(), opened) << "told before it went";
        }
        // before was already spent, so the rest is run: 0.6 - 0.3 = 0.3 s for the tweened screen.
        // A before of -1 used no time and is taken as 0.
        driver.RunFor(k.after - std::max(k.before, 0.0));
        EXPECT_EQ(engine::ClosedScreens::count(), opened + 1);
        // Half a second more would bring out a second report, such as one from a timer that was
        // left running.
        driver.RunFor(0.5);
        EXPECT_EQ(engine::ClosedScreens::count(), opened + 1) << "told more than once";
    }
    const int quiet = engine::ClosedScreens::count();
    pm().ClosePanel("NeverOpenedUI");
    pm().HidePanel("NeverOpenedUI");
    pm().CreatePanel("ChoiceHeroUI");
    driver.Step(2);
    EXPECT_EQ(engine::ClosedScreens::count(), quiet);
}

TEST_F(PanelManagerTest, TipPanelsAreBuiltOnceAndNotReactivated) {
    int ran = 0;
    pm().CreateTipPanel("GMUI", [&ran] { ++ran; });
    // Both requests wait for the same load; the panel is built once and one callback runs.
    pm().CreateTipPanel("GMUI", [&ran] { ++ran; });
    driver.Step(2);
    engine::GameObject* tip = driver.FindAny("UIRoot_uipkg/Camera/UITips/GMUI");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(screens["GMUI"].awakes, 1);
    tip->SetActive(false);
    // With the panel built, the callback runs inside the call, with no frame needed. Unlike
    // CreatePanel, this leaves an inactive panel inactive.
    pm().CreateTipPanel("GMUI", [&ran] { ++ran; });
    EXPECT_EQ(ran, 2);
    EXPECT_FALSE(tip->activeSelf());
    pm().ClosePanel("GMUI");  // tip panels are not reached by closing
    driver.Step();
    EXPECT_NE(driver.FindAny("UIRoot_uipkg/Camera/UITips/GMUI"), nullptr);
}

TEST_F(PanelManagerTest, MissingLayoutLeavesTheScreenRequested) {
    missing["BuildResData/ResUI/UIPKG/NightUI_uipkg"] = true;
    engine::LogCapture log;
    pm().CreatePanel("NightUI");
    driver.Step(3);
    EXPECT_EQ(Panel("NightUI"), nullptr);
    // A failed load leaves its entry on the open list, which then stays until ClosePanel takes it
    // off.
    EXPECT_EQ(pm().openList().size(), 1u);
    EXPECT_TRUE(log.Contains("NightUI_uipkg: Load resource error!!!"));
    pm().ClosePanel("NightUI");
    EXPECT_TRUE(pm().openList().empty());
}

// These lookups need no scene, so the test stands without the fixture. Max is a name in the enum
// but no screen: asking for it logs an error and gives null.
TEST(UILogicManager, NamesAndFailedLookups) {
    EXPECT_EQ(UILogicManager::GetUIName(EUILogicType::LoginUI), "LoginUI");
    EXPECT_EQ(UILogicManager::GetUIName(EUILogicType::GameSetUI), "GameSetUI");
    EXPECT_EQ(UILogicManager::GetUIName(EUILogicType::Max), "Max");
    EXPECT_EQ(UILogicManager::GetUIName(static_cast<EUILogicType>(40)), "40");
    engine::LogCapture log;
    EXPECT_EQ(UILogicManager::GetUILogic("Max"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UILogicManager GetUILogic notfindMax"));
    EXPECT_EQ(UILogicManager::GetUILogic(""), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UILogicManager GetUILogic name =null"));
    EXPECT_EQ(UILogicManager::GetUILogic(EUILogicType::PopWordUI), &PopWordUI::Instance());
}

TEST_F(PanelManagerTest, MessageBoxAnswersItsOpenerAndIsGoneByTheNextFrame) {
    auto& box = MessageBoxUI::Instance();
    std::vector<bool> answers;
    box.OpenMassageConfim("Leave?", [&answers](bool ok) { answers.push_back(ok); });
    driver.Step(2);
    engine::GameObject* panel = Panel("MessageBoxUI");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->transform()->Find("ButtonOK")->gameObject()->activeSelf());
    EXPECT_TRUE(panel->transform()->Find("ButtonConfim")->gameObject()->activeSelf());
    // A second open while shown keeps the panel (and its text) but answers the new callback.
    std::vector<bool> second;
    box.OpenMassageConfim("Other", [&second](bool ok) { second.push_back(ok); });
    engine::GameObject* cancel = panel->transform()->Find("ButtonCancle")->gameObject();
    engine::UIEventListener::Get(cancel)->onClick(cancel);
    // The first opener is never answered: its callback was replaced when the box was opened again.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(second, (std::vector<bool>{false}));
    // The answer itself closes the box, with no ClosePanel call here, and one frame is enough for
    // it to go.
    driver.Step();
    EXPECT_EQ(Panel("MessageBoxUI"), nullptr);

    int tipped = 0;
    box.OpenMassageTip("Note", [&tipped] { ++tipped; });
    driver.Step(2);
    panel = Panel("MessageBoxUI");
    ASSERT_NE(panel, nullptr);
    // A tip has a single way out: OK shows and the cancel button is hidden, while the confirm form
    // above hides OK.
    EXPECT_TRUE(panel->transform()->Find("ButtonOK")->gameObject()->activeSelf());
    EXPECT_FALSE(panel->transform()->Find("ButtonCancle")->gameObject()->activeSelf());
    engine::GameObject* ok = panel->transform()->Find("ButtonOK")->gameObject();
    engine::UIEventListener::Get(ok)->onClick(ok);
    EXPECT_EQ(tipped, 1);
}

TEST_F(PanelManagerTest, ToastsNeedTheirLayerAndGoAfterFourSeconds) {
    auto& pop = PopWordUI::Instance();
    pop.Pop("lost");  // the layer is not built yet: only opens it
    driver.Step(2);
    engine::GameObject* layer = driver.FindAny("UIRoot_uipkg/Camera/UITips/PopWordUI");
    ASSERT_NE(layer, nullptr);
    const int base = layer->transform()->childCount();  // the layout, its template inactive
    pop.Pop("refused", engine::Color::red());
    ASSERT_EQ(layer->transform()->childCount(), base + 1);
    // New toasts are added after the layout's own children, so the index equal to the old count is
    // the new one.
    engine::GameObject* toast = layer->transform()->GetChild(base)->gameObject();
    auto* label = toast->GetComponent<engine::UILabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "refused");
    EXPECT_EQ(label->color, engine::Color::red());
    // Together the two runs bracket the four seconds: 3.9 s is inside, 4.1 s is past.
    driver.RunFor(3.9);
    EXPECT_EQ(layer->transform()->childCount(), base + 1);
    driver.RunFor(0.2);
    EXPECT_EQ(layer->transform()->childCount(), base);
}

TEST_F(PanelManagerTest, WorldToastsReachTheToastScreenInTheirColour) {
    PopWordUI::Instance().Pop("warm-up");  // builds the layer
    driver.Step(2);
    engine::GameObject* layer = driver.FindAny("UIRoot_uipkg/Camera/UITips/PopWordUI");
    ASSERT_NE(layer, nullptr);
    const struct {
        PopColor color;
        engine::Color expected;
    } cases[] = {{PopColor::Red, engine::Color::red()},
                 {PopColor::Green, engine::Color::green()},
                 {PopColor::White, engine::Color::white()}};
    for (const auto& c : cases) {
        // Counted again in each round, because the toasts of earlier rounds last four seconds and
        // are there still.
        const int before = layer->transform()->childCount();
        // World code reaches the toast screen through the WorldScreens seam and names its colour
        // by PopColor; the toast must come out in the matching engine colour at once, without a
        // frame.
        Seam<WorldScreens>::Get().PopWordUIPop("from the world", c.color);
        ASSERT_EQ(layer->transform()->childCount(), before + 1);
        auto* label = layer->transform()->GetChild(before)->gameObject()->GetComponent<engine::UILabel>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, "from the world");
        EXPECT_EQ(label->color, c.expected);
    }
}

TEST_F(PanelManagerTest, PanelComponentBindsReplacesAndReleasesWhatItLoaded) {
    pm().CreatePanel("MenuUI");
    driver.Step(2);
    engine::GameObject* panel = Panel("MenuUI");
    ASSERT_NE(panel, nullptr);
    auto* behaviour = panel->GetComponent<UIBehaviourBase>();
    engine::GameObject* button = panel->transform()->Find("Button")->gameObject();
    std::vector<std::string> hits;
    behaviour->AddClick(button, [&hits](engine::GameObject* go) { hits.push_back("first " + go->name()); });
    behaviour->AddClick(button, [&hits](engine::GameObject* go) { hits.push_back("second " + go->name()); });
    // Called with null, yet the handler gets the button: AddClick binds the object it was given. A
    // second AddClick replaces the first, so one hit is recorded.
    engine::UIEventListener::Get(button)->onClick(nullptr);
    EXPECT_EQ(hits, (std::vector<std::string>{"second Button"}));

    auto* picture = panel->transform()->Find("Picture")->GetComponent<engine::UITexture>();
    ASSERT_NE(picture, nullptr);
    behaviour->SetUITextureNow(picture, "pic_texpkg");
    behaviour->SetUITextureNow(picture, "other_texpkg");
    driver.Step();
    EXPECT_EQ(picture->texture, "BuildResData/ResUI/Texture/other_texpkg");
    behaviour->SetUITextureNow(picture, "other_texpkg");  // already shown: nothing
    behaviour->SetUITextureNow(picture, "");              // cleared, nothing recorded
    EXPECT_TRUE(picture->texture.empty());
    behaviour->SetUITextureNow(picture, "other_texpkg");
    // A name is recorded per real request, including the replaced pic_texpkg; the repeat of the
    // shown picture and the clearing add nothing. Clearing makes the next request for other_texpkg
    // a real one again, so it is listed twice and held twice.
    EXPECT_EQ(behaviour->resourceList(),
              (std::vector<std::string>{"pic_texpkg", "other_texpkg", "other_texpkg"}));
    EXPECT_EQ(AssetManager::Instance().GetLocalAssetFinsishInfo("other_texpkg")->RefCount(), 2);
    EXPECT_EQ(UIBehaviourBase::GetButtonID(button), -1);

    int frames = 0;
    behaviour->UpdateAction = [&frames] { ++frames; };
    driver.Step(2);
    EXPECT_EQ(frames, 2);
    screens["MenuUI"].CloseUI();  // the hook stops at once, while the close tween runs
    driver.Step(2);
    EXPECT_EQ(frames, 2);
    driver.RunFor(1.0);
    EXPECT_EQ(Panel("MenuUI"), nullptr);
    // Every recorded name was released with the panel.
    EXPECT_EQ(AssetManager::Instance().GetLocalAssetFinsishInfo("other_texpkg")->RefCount(), 0);
    // pic_texpkg was replaced early on but is held until the panel goes. The cache entry itself
    // stays, with a count of 0.
    EXPECT_EQ(AssetManager::Instance().GetLocalAssetFinsishInfo("pic_texpkg")->RefCount(), 0);
}

TEST_F(PanelManagerTest, TextureArrivingAfterItsPanelWentChangesNothing) {
    pm().CreatePanel("ChoiceHeroUI");
    driver.Step(2);
    engine::GameObject* panel = Panel("ChoiceHeroUI");
    ASSERT_NE(panel, nullptr);
    auto* picture = panel->transform()->Find("Picture")->GetComponent<engine::UITexture>();
    panel->GetComponent<UIBehaviourBase>()->SetUITextureNow(picture, "late_texpkg");
    // The texture has not arrived when the panel is closed, so its arrival must not touch picture,
    // which goes with the panel.
    pm().ClosePanel("ChoiceHeroUI");
    driver.Step(2);
    EXPECT_EQ(Panel("ChoiceHeroUI"), nullptr);
    EXPECT_EQ(ResourceManager::Instance().GetResource(EAssetType::Texture, "late_texpkg"), nullptr);
}

TEST_F(PanelManagerTest, RenderTextureBecomesTheMaterialsMainTextureOnceLoaded) {
    pm().CreatePanel("ChoiceHeroUI");
    driver.Step(2);
    engine::GameObject* panel = Panel("ChoiceHeroUI");
    ASSERT_NE(panel, nullptr);
    auto* behaviour = panel->GetComponent<UIBehaviourBase>();
    engine::GameObject* bg = panel->transform()->Find("bg")->gameObject();
    auto* material = bg->AddComponent<engine::Material>();
    engine::GameObject* plain = panel->transform()->Find("Button")->gameObject();
    engine::GameObject* gone = engine::GameObject::Create("gone", panel->transform());
    gone->AddComponent<engine::Material>();

    // Three targets: one with a material, one without, and one destroyed before its texture comes.
    // The second alone is an error; the destroyed one is passed over in silence, so the log count
    // is 1.
    behaviour->SetRenderMainTexture(bg, "floor_texpkg");
    behaviour->SetRenderMainTexture(plain, "wall_texpkg");
    behaviour->SetRenderMainTexture(gone, "late_texpkg");
    engine::Destroy(gone);
    EXPECT_TRUE(material->mainTexture.empty());  // never inside the request
    engine::LogCapture log;
    driver.Step();
    EXPECT_EQ(material->mainTexture, "BuildResData/ResUI/Texture/floor_texpkg");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SetRenderMainTexture: Button has no material"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    // Names are recorded at the request, whether or not the texture could be used, so that closing
    // the panel can release them.
    EXPECT_EQ(behaviour->resourceList(),
              (std::vector<std::string>{"floor_texpkg", "wall_texpkg", "late_texpkg"}));
    pm().ClosePanel("ChoiceHeroUI");
    driver.Step(2);
    EXPECT_EQ(AssetManager::Instance().GetLocalAssetFinsishInfo("floor_texpkg")->RefCount(), 0);
}

// Frames are 1/32 s, which floating point holds exactly, so the test can stop right on a limit. 31
// frames give 0.96875 s, short of the 1 s that late waits; two more give 1.03125 s.
TEST(WaitTimeWidgets, ShowAfterTheFirstWaitAndHideAfterEachActivation) {
    engine::TestDriver driver;
    GameModule::Register();
    driver.BootJson(R"({"objects": [{"name": "panel", "children": [
        {"name": "late", "components": [{"type": "ShowWaitTime", "WaitTime": 1}]},
        {"name": "brief", "components": [{"type": "HideWaitTime", "WaitTime": 3}]}]}]})");
    engine::GameObject* late = driver.FindAny("panel/late");
    engine::GameObject* brief = driver.FindAny("panel/brief");
    EXPECT_FALSE(late->activeSelf());
    driver.RunFor(0.96875);
    EXPECT_FALSE(late->activeSelf());
    driver.RunFor(0.0625);
    EXPECT_TRUE(late->activeSelf());
    // Elapsed time above 3 s: 3 s exactly is not enough.
    driver.RunFor(3.0 - 1.03125);
    EXPECT_TRUE(brief->activeSelf());
    driver.Step();
    EXPECT_FALSE(brief->activeSelf());
    brief->SetActive(true);  // counts again from this activation
    driver.RunFor(2.5);
    EXPECT_TRUE(brief->activeSelf());
    // 2.5 + 0.75 = 3.25 s since the new activation; the time before it does not count.
    driver.RunFor(0.75);
    EXPECT_FALSE(brief->activeSelf());
    late->SetActive(false);
    late->SetActive(true);  // no second delay
    EXPECT_TRUE(late->activeSelf());
}

TEST_F(PanelManagerTest, PadPanelsAreScaledAfterAwakeAndBeforeTheCallerOn4To3Screens) {
    struct Case {
        float width, height;
        float scale;
    };
    // Screens near 4:3 count as pads: 1024/768 = 1.333, 1000/740 = 1.351 and 1000/760 = 1.316
    // scale to 1.5, while 1000/730 = 1.370 and 1280/720 = 1.778 do not.
    for (const Case& c : std::vector<Case>{
             {1024, 768, 1.5f}, {1000, 740, 1.5f}, {1000, 760, 1.5f}, {1000, 730, 1.0f}, {1280, 720, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        GlobalScripts::SetScreenWidth(c.width);
        GlobalScripts::SetScreenHeight(c.height);
        float seenByCaller = 0;
        // Two readings fix the order: Awake saw 1, and the callback already sees the final scale,
        // so a caller can place things by the real size.
        pm().CreatePanel("ChoiceHeroUI",
                         [&] { seenByCaller = Panel("ChoiceHeroUI")->transform()->localScale().x; });
        driver.Step(3);
        ASSERT_NE(Panel("ChoiceHeroUI"), nullptr);
        EXPECT_EQ(screens["ChoiceHeroUI"].awakeScale, 1.0f);
        EXPECT_EQ(seenByCaller, c.scale);
        EXPECT_EQ(Panel("ChoiceHeroUI")->transform()->localScale().x, c.scale);
        // Another screen without the mark keeps its size.
        pm().CreatePanel("HelpUI");
        // Thirty frames, 0.94 s, let HelpUI's open tween finish; read earlier, its scale could be
        // below 1.
        driver.Step(30);
        EXPECT_EQ(Panel("HelpUI")->transform()->localScale().x, 1.0f);
        // The forced closes skip the tween, so the next round builds both panels under its own
        // screen size.
        pm().ForceCLosePanel("ChoiceHeroUI");
        pm().ForceCLosePanel("HelpUI");
        driver.Step(2);
    }
    // These sizes are static and outlive the test, so they are set back to 0 for whatever runs
    // next.
    GlobalScripts::SetScreenWidth(0);
    GlobalScripts::SetScreenHeight(0);
}
