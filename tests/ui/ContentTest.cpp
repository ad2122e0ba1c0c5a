/*
 * Checks the shipped layouts, scenes and sounds against the names and paths that the code looks up
 * in them. The screen tests walk the rows of ScreenCatalog and load each row's panel through
 * Layout, the anchor test takes whatever layouts the folder holds, and the scene and sound tests
 * work from lists written here. Tests that build objects first create a TestDriver and register
 * the game module, which also decides which screens UILogicManager knows. A path or name changed
 * in the content or in the code alone shows up here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/AssetManager.h"
#include "engine/audio/SoundFileInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/DrawContext.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "flow/GameModule.h"
#include "ui/PopWordUI.h"
#include "ui/ScreenCatalog.h"
#include "ui/UILogicManager.h"
#include "world/EnemyDataController.h"
#include "world/Master.h"

namespace {

// Catalogue rows give the bare panel name, so the "_uipkg" of the stored file is added here. The
// result can be null, and the loops over the rows check for that before using it.
engine::GameObject* Layout(const std::string& name) {
    return engine::Resources::LoadPrefab(AssetManager::StorePath(EAssetType::UI, name + "_uipkg"));
}

}  // namespace

// A screen's full-screen dim takes the taps meant for what lies below it: it covers the widest
// (16:9, 1280 × 720) and the tallest (4:3, 1280 × 960) screen the layouts are shown on.
TEST(Content, FullScreenDimsCoverEveryAspect) {
    engine::TestDriver driver;
    GameModule::Register();
    for (const ScreenRow& row : ScreenCatalog::Rows()) {
        if (!UILogicManager::Has(UILogicManager::GetUIName(row.type))) continue;
        engine::GameObject* layout = Layout(row.panel);
        if (layout == nullptr) continue;  // the path test above names it
        engine::Transform* bg = layout->transform()->Find("bg");
        auto* w = bg != nullptr ? bg->GetComponent<engine::UIWidget>() : nullptr;
        // Layouts without a "bg" that takes taps have no dim to check and are passed over.
        if (w == nullptr || !w->hitArea) continue;
        // The dim, or a backdrop behind a 16:9 picture.
        bool covered = false;
        // The covering widget need not be "bg" itself: a 1280 × 720 picture passes if a sibling
        // that takes taps measures 1280 × 960. The search covers direct children and goes no
        // deeper.
        for (engine::Transform* child : layout->transform()->children()) {
            auto* c = child->GetComponent<engine::UIWidget>();
            covered = covered || (c != nullptr && c->hitArea && c->width >= 1280 && c->height >= 960);
        }
        EXPECT_TRUE(covered) << row.panel;
    }
}

// Every built screen's layout holds each path its catalogue row names, with what the screen needs there.
TEST(Content, LayoutsHoldEveryPathTheScreensLookUp) {
    engine::TestDriver driver;
    GameModule::Register();
    for (const ScreenRow& row : ScreenCatalog::Rows()) {
        SCOPED_TRACE(row.panel);
        // Every screen the module registers names the paths it looks up; the gameplay screens
        // register their logic themselves, so their rows have no logic object.
        const bool registered = UILogicManager::Has(UILogicManager::GetUIName(row.type));
        // A row that names a logic object must be registered; a row without one may be either.
        EXPECT_TRUE(row.logic == nullptr || registered);
        if (!registered) {
            EXPECT_TRUE(row.widgets.empty()) << "paths of a screen nobody registers";
            continue;
        }
        engine::GameObject* layout = Layout(row.panel);
        // A missing layout ends the test here, because the lines below read through the pointer.
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->name(), row.panel);
        EXPECT_FALSE(row.widgets.empty()) << "a built screen names the paths it looks up";
        for (const ScreenWidget& widget : row.widgets) {
            // The path has to exist whatever the row needs there; a label or a tap area is then
            // checked on top of that.
            engine::Transform* t = layout->transform()->Find(widget.path);
            ASSERT_NE(t, nullptr) << widget.path;
            if (widget.need == EWidgetNeed::Label) {
                EXPECT_NE(t->GetComponent<engine::UILabel>(), nullptr) << widget.path;
            }
            if (widget.need == EWidgetNeed::HitArea) {
                auto* w = t->GetComponent<engine::UIWidget>();
                ASSERT_NE(w, nullptr) << widget.path;
                EXPECT_TRUE(w->hitArea) << widget.path;
            }
        }
    }
    // The flying word needs three tweens on one object, which the label and tap area checks above
    // do not cover.
    engine::GameObject* word = Layout("PopWordUI")->transform()->Find(PopWordUI::kWordItem)->gameObject();
    EXPECT_NE(word->GetComponent<engine::TweenPosition>(), nullptr);
    EXPECT_NE(word->GetComponent<engine::TweenScale>(), nullptr);
    EXPECT_NE(word->GetComponent<engine::TweenAlpha>(), nullptr);
}

// Groups named for a side of the screen ("AnchorTR", "AnchorB"...) are pinned to it by an anchor.
TEST(Content, AnchorGroupsCarryAnAnchor) {
    engine::TestDriver driver;
    GameModule::Register();
    // Counted so that the test cannot pass merely because no group matched the name.
    int anchors = 0;
    // The lambda calls itself, so it needs a declared type and has to capture its own variable by
    // reference.
    std::function<void(const engine::Transform&)> walk = [&](const engine::Transform& t) {
        const std::string& name = t.gameObject()->name();
        // This is a test for a prefix: "AnchorTR" matches, "TopAnchor" does not.
        if (name.rfind("Anchor", 0) == 0) {
            ++anchors;
            EXPECT_NE(t.GetComponent<engine::UIAnchor>(), nullptr)
                << engine::DrawContext::PathOf(*t.gameObject());
        }
        for (const engine::Transform* child : t.children()) walk(*child);
    };
    const std::string folder = "BuildResData/ResUI/UIPKG";
    // Layouts are listed from the folder rather than named here, so a new one is checked without
    // touching this test.
    const std::vector<std::string> layouts = engine::Resources::ListFolder(folder, {".json"});
    EXPECT_GE(layouts.size(), 16u);
    for (const std::string& name : layouts) {
        engine::GameObject* layout = engine::Resources::LoadPrefab(folder + "/" + name);
        ASSERT_NE(layout, nullptr) << name;
        // The walk starts at the root, so a layout's own top object is held to the rule as well.
        walk(*layout->transform());
    }
    EXPECT_GE(anchors, 9);
}

TEST(Content, ScenesHoldTheObjectsTheFrameFinds) {
    engine::TestDriver driver;
    GameModule::Register();
    auto first = engine::Resources::LoadText("scenes/StartScene.json");
    auto main = engine::Resources::LoadText("scenes/MainScene.json");
    // Both texts are optional values and are read just below, so a missing scene must stop the
    // test here.
    ASSERT_TRUE(first && main);
    driver.BootJson(*first, "StartScene");
    driver.BootJson(*main, "MainScene");
    // The paths are looked up after both scenes have been booted, so an object may come from
    // either, but those of the first must survive the second.
    std::vector<std::string> paths = {
        "AppMain",
        "UIRoot_uipkg/Camera/UIParent",
        "UIRoot_uipkg/Camera/UITips",
        "UIRoot_uipkg/Camera/action",
        "UIRoot_uipkg/Camera/EffectObject",
        "UIRoot_uipkg/Camera/normalUIEffect",
        "CameraRoot/MainCamera",
        "MapRoot_uipkg/house",
        "MapRoot_uipkg/heros",
        "AudioTools/MusicSource",
        "MainRoot/EffectRoot",
    };
    // Adds SoundSource0 to SoundSource8, nine in all.
    for (int i = 0; i < 9; ++i) paths.push_back("AudioTools/SoundSource" + std::to_string(i));
    for (const auto& p : paths) EXPECT_NE(driver.Find(p), nullptr) << p;
    // The battle zombies' helper and their kinds, read from the shipped data.
    ASSERT_TRUE(Master::instance);
    ASSERT_TRUE(Master::EnemyData);
    EXPECT_GE(Master::EnemyData->listEnemyData.size(), 8u);
    engine::GameObject* effect = driver.Find("UIRoot_uipkg/Camera/normalUIEffect");
    ASSERT_NE(effect, nullptr);
    int open = 0, close = 0;
    // The object carries several scale tweens told apart by group: 0 counts as opening, 1 as
    // closing. Exactly one of each is required, so a duplicate fails just like a missing one.
    for (auto* tween : effect->GetComponents<engine::TweenScale>()) {
        open += tween->tweenGroup == 0;
        close += tween->tweenGroup == 1;
    }
    EXPECT_EQ(open, 1);
    EXPECT_EQ(close, 1);
    EXPECT_NE(effect->GetComponent<engine::TweenPosition>(), nullptr);
}

TEST(Content, NamedSoundsAreRealClips) {
    std::vector<std::string> sounds = {"bg1_soundpkg",       "bg_login_soundpkg", "night_bg_soundpkg",
                                       "ui_dianji_soundpkg", "cardoor_soundpkg",  "night_time_soundpkg",
                                       "night_eff_soundpkg"};
    for (int i = 1; i <= 3; ++i) sounds.push_back("snd_zombieDead" + std::to_string(i) + "_soundpkg");
    for (const auto& name : sounds) {
        // The build renders them: music as Ogg Vorbis, effects as WAV (tests/tools decodes and measures them).
        const std::string path = AssetManager::StorePath(EAssetType::Sound, name);
        // The path has no extension, so either kind of file will do; the one found supplies the
        // extension for loading the bytes.
        auto file = engine::Resources::Locate(path, {".wav", ".ogg"});
        ASSERT_TRUE(file.has_value()) << name;
        auto bytes = engine::Resources::LoadBytes(path + file->extension().string());
        ASSERT_TRUE(bytes.has_value()) << name;
        // Besides ruling out stubs, this guarantees the four bytes read for the signature below.
        ASSERT_GT(bytes->size(), 1000u) << name;
        const std::string magic(bytes->begin(), bytes->begin() + 4);
        // The content must agree with the extension: an .ogg file starts with "OggS", a .wav file
        // with "RIFF".
        EXPECT_EQ(magic, file->extension() == ".ogg" ? "OggS" : "RIFF") << name;
        // A correct signature alone is not enough; the length read from the file must be more than
        // 0.05 s.
        EXPECT_GT(engine::SoundFileInfo::SilentClip(name, *bytes)->Length(), 0.05f) << name;
    }
}
