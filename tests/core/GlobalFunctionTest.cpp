#include "core/GlobalFunction.h"

#include <gtest/gtest.h>

#include "core/DelayShowmono.h"
#include "core/GlobalVariable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestDriver.h"

TEST(GlobalFunction, DistancesAndTextParsesFollowTheirRules) {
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
        engine::Color out{0, 0, 0, 0};
        EXPECT_EQ(GlobalFunction::TryParse(std::string(c.text), out), c.ok) << c.text;
        EXPECT_EQ(out, c.colour) << c.text;
    }
    engine::Vector3 v{9, 9, 9};
    EXPECT_TRUE(GlobalFunction::TryParse(std::string("(1,-2,3.5)"), v));
    EXPECT_EQ(v, engine::Vector3(1, -2, 3.5f));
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
    GlobalFunction::SetLayerRecurrence(other, top->transform());
    EXPECT_EQ(other->layer(), 5);
    GlobalFunction::SetLayerRecurrence(top, 8);
    EXPECT_EQ(driver.Find("top/a/deep")->layer(), 8);
    EXPECT_EQ(GlobalFunction::FindChild(top->transform(), "deep"), driver.Find("top/a/deep")->transform());
    EXPECT_EQ(GlobalFunction::FindChild(top->transform(), "none"), nullptr);
    GlobalFunction::ClearChild(other->transform());  // no children: nothing
    GlobalFunction::ClearChild(top->transform());
    driver.Step();
    EXPECT_EQ(top->transform()->childCount(), 0);
    GlobalFunction::ClearChild(nullptr);
}

TEST(GlobalFunction, StoredDisplaySwitchesAreReadWhenSet) {
    engine::TempFolder data(true);
    GlobalFunction::InitSetting();
    EXPECT_TRUE(GlobalVariable::BShake);
    engine::Settings::SetString(GlobalVariable::key_shake, "0");
    engine::Settings::SetString(GlobalVariable::key_bloom, "yes");
    GlobalFunction::InitSetting();
    EXPECT_FALSE(GlobalVariable::BShake);
    EXPECT_TRUE(GlobalVariable::BBloom);
    GlobalVariable::BShake = true;
}

TEST(DelayShowmono, HidesItsObjectAndShowsItAfterTheWait) {
    engine::TestDriver driver;
    DelayShowmono::RegisterComponent();
    driver.BootJson(R"({"objects": [{"name": "holder", "components": [
      {"type": "DelayShowmono", "WaitTime": 0.5, "obj": "shown"}], "children": [{"name": "shown"}]}]})");
    engine::GameObject* shown = driver.FindAny("holder/shown");
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->activeSelf());
    driver.RunFor(0.25);
    EXPECT_FALSE(shown->activeSelf());
    driver.RunFor(0.3);
    EXPECT_TRUE(shown->activeSelf());
}
