/*
 * Runs the shared helper functions against small tables and scenes: parsing, folder names, tree
 * walks, widget extents, world to screen conversion and stored display settings, plus a component
 * that shows an object after a delay. Scene tests boot a TestDriver, mostly from inline JSON,
 * fetch objects by path, add further components in code and then call the helper. The display
 * switches and the screen size are shared by the whole process, so a test that changes them puts
 * them back at its end.
 */
#include "core/GlobalFunction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DelayShowmono.h"
#include "core/GlobalScripts.h"
#include "core/GlobalVariable.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"
#include "engine/render/BloomEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

TEST(GlobalFunction, DistancesAndTextParsesFollowTheirRules) {
    // Height is left out, so x 3 and z 4 give 5. The result is the distance itself, not its square
    // of 25.
    EXPECT_FLOAT_EQ(GlobalFunction::XZSqrMagnitude({0, 5, 0}, {3, 9, 4}), 5.0f);
    struct ColourCase {
        const char* text;
        bool ok;
        engine::Color colour;
    };
    const ColourCase colours[] = {
        {"RGBA(0.5,0.25,1,0.75)", true, {0.5f, 0.25f, 1, 0.75f}},
        {"RGBA(0.5,0.25,1)", false, engine::Color::white()},
        {"RGBA0.5,0.25,1,1", false, engine::Color::white()},
        {"RGB", false, engine::Color::white()},
        {"RGBA(a,0,0,1)", false, engine::Color::white()},
    };
    for (const auto& c : colours) {
        // Starts as transparent black, so a failed parse passes only if it really writes white.
        engine::Color out{0, 0, 0, 0};
        EXPECT_EQ(GlobalFunction::TryParse(std::string(c.text), out), c.ok) << c.text;
        EXPECT_EQ(out, c.colour) << c.text;
    }
    engine::Vector3 v{9, 9, 9};
    EXPECT_TRUE(GlobalFunction::TryParse(std::string("(1,-2,3.5)"), v));
    EXPECT_EQ(v, engine::Vector3(1, -2, 3.5f));
    // A failed parse overwrites the vector with zeros instead of keeping 1, -2, 3.5 from the call
    // before.
    EXPECT_FALSE(GlobalFunction::TryParse(std::string("(1,2)"), v));
    EXPECT_EQ(v, engine::Vector3(0, 0, 0));
}

TEST(GlobalFunction, ResourceFolderTablesByKind) {
    EXPECT_EQ(GlobalFunction::GetResourcePath(EAssetType::Txt), "ResTxt");
    EXPECT_EQ(GlobalFunction::GetResourcePath(EAssetType::Font), "Resfont");
    EXPECT_EQ(GlobalFunction::GetResourcePath(EAssetType::Lua), "");
    EXPECT_EQ(GlobalFunction::GetResourcePath(static_cast<EAssetType>(40)), "");
    EXPECT_EQ(GlobalFunction::GetAssetDocumentPath(EAssetType::Txt), "ResTxt/");
    EXPECT_EQ(GlobalFunction::GetResourceSuffix(EAssetType::Txt), ".bytes");
    EXPECT_EQ(GlobalFunction::GetResourceSuffix(EAssetType::Other), ".assetBundle");
    EXPECT_EQ(GlobalFunction::GetResourceSuffix(EAssetType::Music), "");
}

TEST(GlobalFunction, SceneHelpersWalkTheTree) {
    engine::TestDriver driver;
    driver.BootJson(R"({"objects": [{"name": "top", "layer": 5, "children": [
      {"name": "a", "children": [{"name": "deep"}]}, {"name": "b"}]},
      {"name": "other"}]})");
    engine::GameObject* top = driver.Find("top");
    engine::GameObject* other = driver.Find("other");
    // This overload takes the layer from the object of the given transform, here 5. The one below
    // takes the number itself and must carry it down to deep.
    GlobalFunction::SetLayerRecurrence(other, top->transform());
    EXPECT_EQ(other->layer(), 5);
    GlobalFunction::SetLayerRecurrence(top, 8);
    EXPECT_EQ(driver.Find("top/a/deep")->layer(), 8);
    EXPECT_EQ(GlobalFunction::FindChild(top->transform(), "deep"), driver.Find("top/a/deep")->transform());
    EXPECT_EQ(GlobalFunction::FindChild(top->transform(), "none"), nullptr);
    GlobalFunction::ClearChild(other->transform());  // no children: nothing
    GlobalFunction::ClearChild(top->transform());
    // The children are counted after one step, so ClearChild is not required to remove them at
    // once.
    driver.Step();
    EXPECT_EQ(top->transform()->childCount(), 0);
    GlobalFunction::ClearChild(nullptr);
}

TEST(GlobalFunction, GatherMaterialsWalksRenderersDepthFirstByName) {
    engine::TestDriver driver;
    // Inactive children count; a material without a renderer on its object does not.
    driver.BootJson(R"({"objects": [{"name": "root", "components": [
        {"type": "SpriteRenderer"}, {"type": "Material", "name": "body_glow"}, {"type": "Material", "name": "body"}],
      "children": [
        {"name": "a", "components": [{"type": "Material", "name": "glow_loose"}],
         "children": [{"name": "deep", "active": false,
                       "components": [{"type": "LineRenderer"}, {"type": "Material", "name": "trail_glow"}]}]},
        {"name": "b", "components": [{"type": "SpriteRenderer"}, {"type": "Material", "name": "shadow"}]}]}]})");
    auto names = [](const std::vector<engine::Material*>& ms) {
        std::vector<std::string> out;
        for (engine::Material* m : ms) out.push_back(m->name);
        return out;
    };
    engine::GameObject* root = driver.FindAny("root");
    EXPECT_EQ(names(GlobalFunction::GatherMaterials(root, "")),
              (std::vector<std::string>{"body_glow", "body", "trail_glow", "shadow"}));
    // A filter keeps the walk order. body and shadow drop out because their names lack glow;
    // glow_loose has the word but sits on an object without a renderer.
    EXPECT_EQ(names(GlobalFunction::GatherMaterials(root, "glow")),
              (std::vector<std::string>{"body_glow", "trail_glow"}));
    EXPECT_TRUE(GlobalFunction::GatherMaterials(root, "none").empty());
    EXPECT_EQ(names(GlobalFunction::GatherMaterials(driver.FindAny("root/b"), "")),
              (std::vector<std::string>{"shadow"}));
    EXPECT_TRUE(GlobalFunction::GatherMaterials(nullptr, "").empty());
}

TEST(GlobalFunction, WidgetInfoIsAWidgetsExtentAClipRangeOrTheBoundsBelow) {
    engine::TestDriver driver;
    driver.BootJson(R"({"objects": [{"name": "parent", "position": [100, 0, 0], "children": [
      {"name": "widget", "position": [10, 20, 0], "children": [{"name": "badge", "position": [60, 0, 0]}]},
      {"name": "clipped"}, {"name": "unclipped"},
      {"name": "group", "children": [{"name": "left", "position": [-30, 0, 0]},
                                     {"name": "hidden", "active": false, "position": [50, 10, 0]}]}]}]})");
    // FindAny is used because hidden is inactive and still has to get its widget.
    auto widget = [&](const char* path, int w, int h) {
        auto* c = driver.FindAny(path)->AddComponent<engine::UIWidget>();
        c->width = w;
        c->height = h;
    };
    widget("parent/widget", 40, 20);
    widget("parent/widget/badge", 10, 10);
    widget("parent/group/left", 20, 20);
    widget("parent/group/hidden", 10, 10);
    auto* clip = driver.FindAny("parent/clipped")->AddComponent<engine::UIPanel>();
    clip->clipping = true;
    // The first two numbers are the centre of the clip area, not its corner: 5 - 200/2 = -95 and
    // 10 - 100/2 = -40 give the corner expected below.
    clip->baseClipRegion = engine::Rect(5, 10, 200, 100);
    driver.FindAny("parent/unclipped")->AddComponent<engine::UIPanel>();

    // A recognisable value, so that a call which leaves the rectangle alone can be told from one
    // which writes zeros.
    const engine::Rect untouched(1, 2, 3, 4);
    // Rectangles are in the space of the parent, whose own x of 100 plays no part. For widget, 40
    // by 20 around (10, 20) spans x -10 to 30, and badge around (70, 20) spans 65 to 75, so the
    // joined width is 85. For group, left covers x -40 to -20 and hidden covers 45 to 55, giving
    // 95; their y ranges, -10 to 10 and 5 to 15, give 25.
    const struct {
        const char* path;
        bool noUsePanel;
        engine::Rect expected;
    } cases[] = {
        // The widget and the active widget below it, relative to the parent.
        {"parent/widget", false, {-10, 10, 85, 20}},
        {"parent/clipped", false, {-95, -40, 200, 100}},
        {"parent/unclipped", false, untouched},
        // Without the panel: the bounds of the widgets below it (none).
        {"parent/unclipped", true, {0, 0, 0, 0}},
        // No widget or panel of its own: every widget below, inactive ones too.
        {"parent/group", false, {-40, -10, 95, 25}},
    };
    for (const auto& c : cases) {
        engine::Rect rect = untouched;
        GlobalFunction::GetWidgetInfo(driver.FindAny(c.path), rect, c.noUsePanel);
        EXPECT_EQ(rect, c.expected) << c.path << (c.noUsePanel ? " without panel" : "");
    }
    engine::Rect rect = untouched;
    GlobalFunction::GetWidgetInfo(nullptr, rect, false);
    EXPECT_EQ(rect, untouched);
}

TEST(GlobalFunction, WorldPositionGoesToTheScreenObjectInUnitsFromTheScreenCentre) {
    engine::TestDriver driver;
    driver.BootJson(R"({"objects": [
      {"name": "CameraRoot", "children": [{"name": "MainCamera", "position": [10, 4, -10]}]},
      {"name": "zombie", "position": [10, 6.5, 0]}, {"name": "label", "position": [7, 7, 7]}]})");
    engine::GameObject* zombie = driver.Find("zombie");
    engine::GameObject* label = driver.Find("label");
    engine::LogCapture log;
    // With no camera the conversion logs an error and leaves the label where it was.
    GlobalScripts::Instance().mGameCamera = nullptr;
    GlobalFunction::WorldObjPositionToScreenObjPosition(zombie, label);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "WorldObjPositionToScreenObjPosition"));
    EXPECT_EQ(label->transform()->localPosition(), engine::Vector3(7, 7, 7));

    auto* camera = driver.Find("CameraRoot/MainCamera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    // The singleton still carries the null camera set above, so it is reset once a Camera
    // component exists and before the conversion that must succeed.
    GlobalScripts::Instance().Reset();
    GlobalScripts::SetScreenWidth(800);
    GlobalScripts::SetScreenHeight(600);
    // 2.5 above the camera's centre is three quarters up the view; half its width right is the edge.
    zombie->transform()->SetPosition(engine::Vector3(10 + 5 * camera->aspect(), 6.5f, 0));
    GlobalFunction::WorldObjPositionToScreenObjPosition(zombie, label);
    const engine::Vector3 placed = label->transform()->localPosition();
    // The camera sits at y 4 and shows 5 units upwards, so 6.5 lies halfway up the upper half: 0.5
    // * 300 = 150. In x the whole half width gives 400. The label's old z of 7 is replaced by 0.
    EXPECT_NEAR(placed.x, 400, 1e-3);
    EXPECT_NEAR(placed.y, 150, 1e-3);
    EXPECT_EQ(placed.z, 0);
    GlobalFunction::WorldObjPositionToScreenObjPosition(nullptr, label);  // nothing
    EXPECT_EQ(label->transform()->localPosition(), placed);
    // The size is set through static calls and would otherwise stay at 800 by 600 for later tests.
    GlobalScripts::SetScreenWidth(0);
    GlobalScripts::SetScreenHeight(0);
}

TEST(GlobalFunction, StoredDisplaySwitchesAreReadWhenSetAndTheBloomSwitchReachesTheCamera) {
    // Declared before the driver, so it is destroyed after it and the folder outlasts the running
    // engine.
    engine::TempFolder data(true);
    engine::TestDriver driver;
    driver.Boot();
    engine::GameObject* root = engine::GameObject::Create("CameraRoot");
    engine::GameObject* camera = engine::GameObject::Create("MainCamera", root->transform());
    auto* bloom = camera->AddComponent<engine::BloomEffect>();
    GlobalScripts::Instance().Reset();
    engine::LogCapture log;

    GlobalFunction::InitSetting();  // nothing stored: nothing changes
    EXPECT_TRUE(GlobalVariable::BShake);
    EXPECT_TRUE(bloom->enabled());
    struct Case {
        std::string shake, bloom;
        bool wantShake, wantBloom;
    };
    // Among these texts only "0" switches off; "yes" and "on" count as on just like "1". The mixed
    // rows show that each switch follows its own key.
    const Case cases[] = {{"0", "0", false, false},
                          {"yes", "1", true, true},
                          {"1", "0", true, false},
                          {"0", "on", false, true}};
    for (const Case& c : cases) {
        engine::Settings::SetString(GlobalVariable::key_shake, c.shake);
        engine::Settings::SetString(GlobalVariable::key_bloom, c.bloom);
        GlobalFunction::InitSetting();
        EXPECT_EQ(GlobalVariable::BShake, c.wantShake) << c.shake;
        EXPECT_EQ(GlobalVariable::BBloom, c.wantBloom) << c.bloom;
        EXPECT_EQ(bloom->enabled(), c.wantBloom) << c.bloom;
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "InitSetting"));
    // Both switches are static, and the last case leaves shake off, which later tests would see.
    GlobalVariable::BShake = true;
    GlobalVariable::BBloom = true;
}

TEST(GlobalFunction, ABloomSettingWithoutAGameCameraIsLogged) {
    engine::TempFolder data(true);
    engine::TestDriver driver;
    driver.Boot();
    engine::LogCapture log;
    engine::Settings::SetString(GlobalVariable::key_bloom, "0");
    GlobalFunction::InitSetting();
    // The stored value still reaches BBloom; it is the part that needs the camera that fails and
    // is logged.
    EXPECT_FALSE(GlobalVariable::BBloom);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GlobalFunction.InitSetting"));
    GlobalVariable::BBloom = true;
}

TEST(DelayShowmono, HidesItsObjectAndShowsItAfterTheWait) {
    engine::TestDriver driver;
    // The JSON names the component by its type, so the type has to be registered before the scene
    // is built.
    DelayShowmono::RegisterComponent();
    driver.BootJson(R"({"objects": [{"name": "holder", "components": [
      {"type": "DelayShowmono", "WaitTime": 0.5, "obj": "shown"}], "children": [{"name": "shown"}]}]})");
    // The object is expected to be hidden already, hence FindAny.
    engine::GameObject* shown = driver.FindAny("holder/shown");
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->activeSelf());
    driver.RunFor(0.25);
    EXPECT_FALSE(shown->activeSelf());
    // 0.25 + 0.3 = 0.55 passes the wait of 0.5, with some slack so that the check does not hang on
    // one exact frame.
    driver.RunFor(0.3);
    EXPECT_TRUE(shown->activeSelf());
}
