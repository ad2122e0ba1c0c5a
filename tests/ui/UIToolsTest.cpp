/*
 * Runs the interface helpers against loaded item tables and a small scene of widgets. The fixture
 * loads the tables first and then boots the scene, and the item tests pass its objects to the
 * helper and read back picture, frame, text and colour. The widgets start with values that differ
 * from the expected results, so a helper that did nothing would be noticed. The last test needs
 * neither and reads the constant tables directly.
 */
#include "ui/UITools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "flow/GameModule.h"
#include "tables/DataManager.h"

namespace {

// The shipped tables, and an icon, quality frame and name widget.
class UIToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameModule::Register();
        DataManager::Instance().LoadAllData([](const std::any&) {});
        // Loading finishes over several updates, and no driver step runs here, so the asset
        // manager is advanced by hand. The loop ends at four loads or after five rounds, so a
        // stuck load fails the assertion below instead of hanging.
        for (int frame = 0; frame < 5 && DataManager::Instance().LoadCount() < 4; ++frame)
            AssetManager::Instance().Update(1.0f / 32, frame / 32.0f);
        ASSERT_EQ(DataManager::Instance().LoadCount(), 4);
        driver.BootJson(R"({"objects": [
            {"name": "icon", "components": [{"type": "UITexture"}]},
            {"name": "frame", "components": [{"type": "UISprite", "spriteName": "none"}]},
            {"name": "name", "components": [{"type": "UILabel", "text": "old", "color": [0, 0, 0, 1]}]},
            {"name": "button", "components": [{"type": "UIButton"}]}]})");
        icon = driver.FindAny("icon");
        frame = driver.FindAny("frame");
        name = driver.FindAny("name");
    }

    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // driver and outlasts it.
    engine::TempFolder data{true};
    engine::TestDriver driver;
    engine::GameObject* icon = nullptr;
    engine::GameObject* frame = nullptr;
    engine::GameObject* name = nullptr;
};

TEST_F(UIToolsTest, AMissingItemShowsTheBlankEntryAndLogsOnlyForPositiveIds) {
    struct Case {
        int id;
        const char* itemError;
    };
    // Id 0 must pass without an item error, while 99999 must name itself in one. Both end with the
    // same blank display.
    for (const Case& c : {Case{0, nullptr}, Case{99999, "not find itemconfig id=99999"}}) {
        SCOPED_TRACE(c.id);
        engine::LogCapture log;
        UITools::SetItemIcon(c.id, icon, frame, name);
        EXPECT_EQ(log.Contains("not find itemconfig"), c.itemError != nullptr);
        if (c.itemError) {
            EXPECT_TRUE(log.Contains(c.itemError));
        }
        // The blank item's icon path is the folder itself, which holds no picture.
        EXPECT_TRUE(log.Contains("not find sprite path=ResIcon/"));
        EXPECT_EQ(icon->GetComponent<engine::UITexture>()->mainTexture(), nullptr);
        EXPECT_EQ(frame->GetComponent<engine::UISprite>()->spriteName, "q1");
        EXPECT_EQ(name->GetComponent<engine::UILabel>()->text, "");
        // The label starts black with the text "old", so white and an empty text show that both
        // were written.
        EXPECT_EQ(name->GetComponent<engine::UILabel>()->color, engine::Color::white());
    }
}

TEST_F(UIToolsTest, TheIconComesFromTheStoredFolderOrItsPaintedCopy) {
    // Item 1 (quality 0, sub-type 0, resource "knit_cap") under a fixture folder named by the setting.
    engine::TempFolder content;
    std::filesystem::create_directories(content.path() / "Fixture");
    // The picture is stored only under its painted name, so finding it proves that the helper
    // tries that name too.
    std::filesystem::copy_file(
        std::filesystem::path(SHELTER_GENERATED_CONTENT_DIR) / "ResIcon/knit_cap_iconpkg.png",
        content.path() / "Fixture/knit_cap_[Paint].png");
    std::filesystem::path before = engine::Resources::contentRoot();
    engine::Resources::SetContentRoot(content.path());
    engine::Settings::SetString(UITools::kIconFolderKey, "Fixture/");
    engine::LogCapture log;
    UITools::SetItemIcon(1, icon, nullptr, name);
    // The root is restored straight after the call, ahead of the assertion that can leave the test
    // early; otherwise later tests would look in a deleted folder.
    engine::Resources::SetContentRoot(before);
    // "not find" is the common part of the item and sprite messages, so this rules out both.
    EXPECT_FALSE(log.Contains("not find"));
    auto tex = icon->GetComponent<engine::UITexture>()->mainTexture();
    ASSERT_NE(tex, nullptr);
    EXPECT_GT(tex->width(), 0);
    EXPECT_EQ(frame->GetComponent<engine::UISprite>()->spriteName, "none");  // not given: untouched
    EXPECT_EQ(name->GetComponent<engine::UILabel>()->text, DataManager::Instance().GetItemConfig(1)->Name());
    EXPECT_EQ(UITools::GetSprite(""), nullptr);
}

TEST_F(UIToolsTest, ButtonEnableTouchesOnlyButtons) {
    engine::GameObject* button = driver.FindAny("button");
    UITools::SetButtonEnable(button, false);
    EXPECT_FALSE(button->GetComponent<engine::UIButton>()->isEnabled);
    UITools::SetButtonEnable(button, true);
    EXPECT_TRUE(button->GetComponent<engine::UIButton>()->isEnabled);
    // This object has only a label. Here and with null, the check is simply that the call returns.
    UITools::SetButtonEnable(name, false);  // no button: nothing
    UITools::SetButtonEnable(nullptr, false);
}

// Single entries are pinned by index, so an entry inserted ahead of one of them shifts it and
// fails the test. The paths are compared as text, not as pointers, and end with a slash.
TEST(UITools, QualityTablesRunFromWhiteToRed) {
    EXPECT_EQ(UITools::Quality_Color[0], engine::Color::white());
    EXPECT_EQ(UITools::Quality_Color[5], engine::Color(1, 0, 0, 1));
    EXPECT_STREQ(UITools::Quality_path[2], "Blue/");
    EXPECT_STREQ(UITools::Type_path[11], "MeleeWeapon2H/");
}

}  // namespace
