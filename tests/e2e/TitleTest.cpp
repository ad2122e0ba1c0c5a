#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/FilePath.h"
#include "core/FileUtils.h"
#include "core/Seam.h"
#include "engine/core/Engine.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/WebLink.h"
#include "flow/StepScreensUI.h"
#include "platform/RealNameCheck.h"
#include "scene/Hero.h"
#include "scene/HeroManager.h"
#include "tables/Language.h"
#include "tests/e2e/GameFixture.h"
#include "tests/e2e/ShotPixels.h"
#include "tests/platform/ScriptedAdSdk.h"
#include "ui/ChangeDayEffectUI.h"
#include "ui/ChoiceLeaderUI.h"
#include "ui/EndMovieUI.h"
#include "ui/GMUI.h"
#include "ui/HelpUI.h"
#include "ui/HeroBodyRenderUI.h"
#include "ui/LoginUI.h"
#include "platform/AnalyticsMono.h"
#include "platform/RewardedAdManager.h"
#include "world/GameData.h"

namespace {

const std::string kTitle = "UIRoot_uipkg/Camera/UIParent/LoginUI/";
const std::string kLeaders = "UIRoot_uipkg/Camera/UIParent/ChoiceLeaderUI/";
const std::string kFade = "UIRoot_uipkg/Camera/UIParent/ChangeDayEffectUI";

// The real title screen on the shipped content; the shelter scene and the unbuilt screens are still
// stand-ins.
class TitleTest : public GameFixture {
protected:
    bool Expected(const std::string& message) const override {
        for (const std::string& part : alsoExpected)
            if (message.find(part) != std::string::npos) return true;
        return false;
    }

    // Parts of error lines a test provokes on purpose or expects from the night and event screens,
    // which are not built yet.
    std::vector<std::string> alsoExpected;

    bool OpenTitle(const std::function<void()>& beforeTitle = nullptr) {
        if (!Launch()) return false;
        if (beforeTitle) beforeTitle();
        Seam<StepScreens>::Set(&StepScreensUI::Instance());
        return driver().RunUntilShown(kTitle + "Grid/new", 400);
    }

    // Title → new game → slot 1 → a name → the leader list.
    bool OpenLeaders(const std::function<void()>& beforeTitle = nullptr) {
        return OpenTitle(beforeTitle) && driver().Tap(kTitle + "Grid/new") &&
               driver().Tap(kTitle + "info/Grid/1") && driver().Type(kTitle + "newName/Input", "Ann") &&
               driver().Tap(kTitle + "newName/ok") && driver().RunUntilShown(kLeaders + "info/1/box", 20);
    }
};

}  // namespace

// The title as built: music, picture, captions, the continue pulse off without saves, the pan moving
// right, and the settings flag of the real-name check passed on a later frame.
TEST_F(TitleTest, ShowsTheTitleWithMusicPictureAndCaptions) {
    ASSERT_TRUE(OpenTitle());
    EXPECT_FALSE(driver().Sounds().PlaysOf("bg_login_soundpkg").empty());
    EXPECT_TRUE(driver().Sounds().PlaysOf("bg_login_soundpkg").front().loop);
    auto* title = driver().Find(kTitle + "title")->GetComponent<engine::UITexture>();
    ASSERT_NE(title, nullptr);
    EXPECT_NE(title->texture.find("login1_texpkg"), std::string::npos) << title->texture;
    EXPECT_TRUE(driver().ExpectText(kTitle + "Grid/new/Label", "新游戏"));
    EXPECT_TRUE(driver().ExpectText(kTitle + "Grid/gono/Label", "继续游戏"));
    EXPECT_TRUE(driver().ExpectText(kTitle + "title/Label", "末日之下，守住最后的家"));
    EXPECT_FALSE(driver().IsShown(kTitle + "info"));
    EXPECT_FALSE(driver().IsShown(kTitle + "newName"));
    EXPECT_FALSE(driver().Find(kTitle + "Grid/gono/Label")->GetComponent<engine::UITweener>()->enabled());
    const float x = driver().Find(kTitle + "title/Texture")->transform()->localPosition().x;
    driver().RunFor(1.0);
    EXPECT_NEAR(driver().Find(kTitle + "title/Texture")->transform()->localPosition().x - x, 20.0f, 0.01f);
    EXPECT_EQ(engine::Settings::GetInt(LoginUI::kTapShiming), 100);
    EXPECT_EQ(RealNameCheck::Instance().starts(), 1);
}

// Continue with no saves: the list reads empty slots and a tapped slot starts nothing; back returns.
TEST_F(TitleTest, ContinueWithoutSavesListsEmptySlotsThatDoNothing) {
    ASSERT_TRUE(OpenTitle());
    ASSERT_TRUE(driver().Tap(kTitle + "Grid/gono"));
    ASSERT_TRUE(driver().IsShown(kTitle + "info"));
    EXPECT_FALSE(driver().IsShown(kTitle + "Grid"));
    EXPECT_FALSE(driver().IsShown(kTitle + "AnchorBR"));
    EXPECT_TRUE(driver().ExpectText(kTitle + "info/Label", "读取存档"));
    for (const char* n : {"1", "2", "3"}) {
        EXPECT_TRUE(
            driver().ExpectText(kTitle + "info/Grid/" + n + "/Label", std::string("存档") + n + " (空缺)"));
        EXPECT_TRUE(driver().ExpectText(kTitle + "info/Grid/" + n + "/Labelinfo", ""));
    }
    // In English, every word of an empty slot is English.
    ASSERT_TRUE(driver().Tap(kTitle + "info/Button"));
    Language::Type = 3;
    ASSERT_TRUE(driver().Tap(kTitle + "Grid/gono"));
    EXPECT_TRUE(driver().ExpectText(kTitle + "info/Grid/2/Label", "Slot 2 (Empty)"));
    Language::Type = 1;
    ASSERT_TRUE(driver().Tap(kTitle + "info/Grid/2"));
    driver().RunFor(1.0);
    EXPECT_TRUE(driver().IsShown(kTitle + "info"));
    EXPECT_EQ(driver().Find("UIRoot_uipkg/Camera/UIParent/ChangeDayEffectUI"), nullptr);
    ASSERT_TRUE(driver().Tap(kTitle + "info/Button"));
    EXPECT_FALSE(driver().IsShown(kTitle + "info"));
    EXPECT_TRUE(driver().IsShown(kTitle + "Grid"));
    EXPECT_TRUE(driver().IsShown(kTitle + "AnchorBR"));
}

// In the slot list an empty slot's word stands in the middle of its row; a saved slot's name sits
// above the middle with its leader and day below.
TEST_F(TitleTest, SlotWordsStandInTheirRows) {
    engine::Settings::SetString("name2", "Mara");
    engine::Settings::SetInt("lader2", 1);
    engine::Settings::SetInt("day2", 3);
    ASSERT_TRUE(OpenTitle());
    GameData& data = GameData::Instance();
    data.FileName = "GameData2.byte";
    data.InitANewGameData();
    ASSERT_TRUE(data.Save());
    ASSERT_TRUE(driver().Tap(kTitle + "Grid/gono"));
    driver().RunFor(1.0);
    const engine::DrawList list = driver().Draw();
    // Vertical middle of what the object draws (texts only when asked), -1 when nothing.
    auto middle = [&](const std::string& path, bool textOnly) {
        bool any = false;
        engine::DrawRect box{};
        for (const engine::DrawCommand& c : list.commands) {
            if (c.object != path || c.color.a <= 0.01f || c.rect.h <= 0) continue;
            if (textOnly && c.kind != engine::DrawCommand::Kind::Text) continue;
            if (!any) box = c.rect;
            box.Enclose(c.rect);
            any = true;
        }
        return any ? box.y + box.h / 2 : -1.0f;
    };
    for (const char* n : {"1", "2", "3"}) {
        SCOPED_TRACE(n);
        const std::string row = kTitle + "info/Grid/" + n;
        const float rowMiddle = middle(row, false);
        const float word = middle(row + "/Label", true);
        ASSERT_GT(rowMiddle, 0);
        ASSERT_GT(word, 0);
        if (std::string(n) == "2") {
            EXPECT_LT(word, rowMiddle - 8);
            EXPECT_GT(middle(row + "/Labelinfo", true), rowMiddle + 8);
        } else {
            EXPECT_NEAR(word, rowMiddle, 4.0f);
        }
    }
}

// A filled slot continues: its lines, the fade over the title, then the title closes and the slot starts.
TEST_F(TitleTest, AFilledSlotShowsItsLinesAndStartsUnderTheFade) {
    engine::Settings::SetString("name2", "Mara");
    engine::Settings::SetInt("lader2", 1);
    ASSERT_TRUE(OpenTitle());
    GameData& data = GameData::Instance();
    data.FileName = "GameData2.byte";
    data.InitANewGameData();
    ASSERT_TRUE(data.Save());
    engine::Settings::SetInt("day2", 3);
    // Closing and opening the title again: the pulse follows the new save.
    LoginUI::Instance().CloseUI();
    ASSERT_TRUE(driver().WaitFor(
        "the title closes", [this] { return driver().Find(kTitle + "Grid") == nullptr; }, 5));
    LoginUI::Instance().Open();
    ASSERT_TRUE(driver().RunUntilShown(kTitle + "Grid/new", 20));
    EXPECT_TRUE(driver().Find(kTitle + "Grid/gono/Label")->GetComponent<engine::UITweener>()->enabled());
    ASSERT_TRUE(driver().Tap(kTitle + "Grid/gono"));
    EXPECT_TRUE(driver().ExpectText(kTitle + "info/Grid/2/Label", "Mara"));
    EXPECT_NE(driver().PlainText(kTitle + "info/Grid/2/Labelinfo").find("/ 3天"), std::string::npos)
        << driver().PlainText(kTitle + "info/Grid/2/Labelinfo");
    ASSERT_TRUE(driver().Tap(kTitle + "info/Grid/2"));
    EXPECT_TRUE(driver().RunUntilShown("UIRoot_uipkg/Camera/UIParent/ChangeDayEffectUI/Sprite", 2));
    // Under the cover the slots take no tap.
    EXPECT_FALSE(driver().Tap(kTitle + "info/Grid/2"));
    EXPECT_TRUE(driver().WaitFor(
        "the title closes", [this] { return driver().Find(kTitle + "Grid") == nullptr; }, 40));
    EXPECT_EQ(GameData::Instance().LoadIndex, 2);
    EXPECT_EQ(GameData::Instance().PlayerName, "Mara");
    EXPECT_EQ(GameData::Instance().FileName, "GameData2.byte");
    EXPECT_TRUE(driver().WaitFor(
        "the fade closes",
        [this] { return driver().Find("UIRoot_uipkg/Camera/UIParent/ChangeDayEffectUI") == nullptr; }, 40));
}

// New game: slot 1, a name with a control character and too many letters, leader 1; the slot file is
// made only once the leader is confirmed, and the run starts on day 1.
TEST_F(TitleTest, NewGameTakesSlotNameAndLeaderThenStartsTheRun) {
    ASSERT_TRUE(OpenTitle());
    UseTheShelterScene();  // the intro's button sends the real survivors in
    const std::string leaders = "UIRoot_uipkg/Camera/UIParent/ChoiceLeaderUI/";
    ASSERT_TRUE(driver().Tap(kTitle + "Grid/new"));
    EXPECT_TRUE(driver().ExpectText(kTitle + "info/Label", "新游戏"));
    ASSERT_TRUE(driver().Tap(kTitle + "info/Grid/1"));
    ASSERT_TRUE(driver().IsShown(kTitle + "newName"));
    EXPECT_TRUE(driver().ExpectText(kTitle + "newName/Sprite/Label", "创建新游戏"));
    ASSERT_TRUE(driver().Type(kTitle + "newName/Input", "Ann\ta[FF0000]Zed"));
    driver().Screenshot(ShotFile("title-name-1280x720.png"));
    ASSERT_TRUE(driver().Tap(kTitle + "newName/ok"));
    EXPECT_FALSE(driver().IsShown(kTitle + "newName"));
    ASSERT_TRUE(driver().RunUntilShown(leaders + "info/1/box", 20));
    EXPECT_TRUE(driver().ExpectText(leaders + "titleLabel", "选择领导者"));
    for (const char* n : {"4", "5", "6"}) EXPECT_TRUE(driver().IsShown(leaders + "info/" + n + "/mask")) << n;
    driver().Screenshot(ShotFile("title-leaders-1280x720.png"));
    ASSERT_TRUE(driver().Tap(leaders + "info/2/box"));
    ASSERT_TRUE(driver().IsShown(leaders + "choice"));
    EXPECT_TRUE(driver().ExpectText(leaders + "choice/titleLabel", "老军医"));
    EXPECT_TRUE(driver().ExpectText(leaders + "choice/ok/Label", "确定"));
    EXPECT_FALSE(driver().IsShown(leaders + "choice/ok/tip"));
    driver().Screenshot(ShotFile("title-leader-1280x720.png"));
    EXPECT_FALSE(FileUtils::FileExists(FilePath::GetDataFilePath("GameData1.byte")));
    ASSERT_TRUE(driver().Tap(leaders + "choice/ok"));
    // The slot list does not come back from behind the closing leader choice before the fade.
    EXPECT_FALSE(driver().IsShown(kTitle + "info"));
    // The field holds 12 typed characters; the tab among them is removed.
    EXPECT_EQ(engine::Settings::GetString("name1"), "Anna[FF0000");
    EXPECT_EQ(engine::Settings::GetInt("lader1"), 1);
    EXPECT_EQ(GameData::Instance().LaderIndex, 1);
    EXPECT_TRUE(driver().WaitFor(
        "the title closes", [this] { return driver().Find(kTitle + "Grid") == nullptr; }, 40));
    EXPECT_TRUE(driver().WaitFor(
        "the slot is saved",
        [] { return FileUtils::FileExists(FilePath::GetDataFilePath("GameData1.byte")); }, 40));
    EXPECT_EQ(GameData::Instance().GetDay(), 1);
    EXPECT_EQ(GameData::Instance().PlayerName, "Anna[FF0000");
    // Day one: the intro, its text and button; the button fades it out and it closes after 1 s.
    const std::string intro = "UIRoot_uipkg/Camera/UIParent/StartGameUI/";
    ASSERT_TRUE(driver().RunUntilShown(intro + "next", 40));
    EXPECT_NE(driver().PlainText(intro + "Label").find("病毒爆发后"), std::string::npos);
    EXPECT_TRUE(driver().ExpectText(intro + "next/Label", "进入"));
    driver().RunFor(1.5);  // the fade over the start has gone
    driver().Screenshot(ShotFile("title-intro-1280x720.png"));
    // The button sends the survivors in from the left of the shelter, once.
    const auto& heroes = HeroManager::Instance().HeroList;
    ASSERT_TRUE(WaitForActors());
    for (const auto& hero : heroes) EXPECT_GT(hero->Position().x, -300) << "born inside the shelter";
    ASSERT_TRUE(driver().Tap(intro + "next"));
    for (const auto& hero : heroes) EXPECT_LT(hero->Position().x, -300) << "placed outside, left";
    driver().RunFor(0.3);
    const float walked = heroes.front()->Position().x;
    ASSERT_TRUE(driver().Tap(intro + "next"));  // still shown while it fades: acts once
    EXPECT_GE(heroes.front()->Position().x, walked) << "not placed back";
    EXPECT_TRUE(driver().WaitFor(
        "the intro closes", [&] { return driver().Find(intro + "next") == nullptr; }, 40));
}

// Game over on a live run: the text, a tap fades back to the title with the run cleared.
TEST_F(TitleTest, GameOverReturnsToTheTitle) {
    engine::Settings::SetString("name1", "Ann");
    ASSERT_TRUE(OpenTitle());
    LoginUI::Instance().StartGame(1);
    ASSERT_TRUE(driver().WaitFor(
        "the title closes", [this] { return driver().Find(kTitle + "Grid") == nullptr; }, 40));
    const std::string intro = "UIRoot_uipkg/Camera/UIParent/StartGameUI/";
    ASSERT_TRUE(driver().RunUntilShown(intro + "next", 40));
    driver().RunFor(1.0);
    ASSERT_TRUE(driver().Tap(intro + "next"));
    ASSERT_TRUE(driver().WaitFor(
        "the intro closes", [&] { return driver().Find(intro + "next") == nullptr; }, 40));
    const std::string over = "UIRoot_uipkg/Camera/UIParent/GameOverUI/";
    WorldScreensUI::Instance().GameOverUIOpen();
    ASSERT_TRUE(driver().RunUntilShown(over + "Label", 10));
    EXPECT_NE(driver().PlainText(over + "Label").find("游戏结束"), std::string::npos);
    driver().RunFor(1.5);
    driver().Screenshot(ShotFile("title-gameover-1280x720.png"));
    ASSERT_TRUE(driver().Tap(over + "Label"));
    ASSERT_TRUE(driver().RunUntilShown(kTitle + "Grid/new", 40));
    EXPECT_EQ(driver().Find(over + "Label"), nullptr);
    EXPECT_EQ(views().Count("clean shelter"), 2);  // once at the start, once at the end
    // The title adds the analytics and video components to the root once per process.
    engine::GameObject* root = driver().Find("AppMain");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponents<AnalyticsMono>().size(), 1u);
    EXPECT_EQ(root->GetComponents<RewardedAdManager>().size(), 1u);
}

// The loading screen and the title cover the whole screen: the world's backdrop under them is drawn
// only while a run is shown.
TEST_F(TitleTest, TheWorldUnderTheTitleIsDrawnOnlyWhileARunIsShown) {
    const std::string sky = "MapRoot_uipkg/backdrop/sky";
    const auto drawn = [this](const std::string& path) {
        return driver().Draw().FindByObject(path) != nullptr;
    };
    engine::Settings::SetString("name1", "Ann");
    ASSERT_TRUE(OpenTitle());
    driver().Step();
    EXPECT_TRUE(drawn(kTitle + "title/Texture"));
    EXPECT_FALSE(drawn(sky)) << "drawn under the title";
    LoginUI::Instance().StartGame(1);
    ASSERT_TRUE(driver().WaitFor(
        "the title closes", [this] { return driver().Find(kTitle + "Grid") == nullptr; }, 40));
    EXPECT_TRUE(drawn(sky));
    for (const char* part : {"cityLeft", "cityRight", "ground"})
        EXPECT_TRUE(drawn(std::string("MapRoot_uipkg/backdrop/") + part)) << part;
    const std::string over = "UIRoot_uipkg/Camera/UIParent/GameOverUI/";
    WorldScreensUI::Instance().GameOverUIOpen();
    ASSERT_TRUE(driver().RunUntilShown(over + "Label", 10));
    driver().RunFor(1.5);
    ASSERT_TRUE(driver().Tap(over + "Label"));
    ASSERT_TRUE(driver().RunUntilShown(kTitle + "Grid/new", 40));
    driver().Step();
    EXPECT_FALSE(drawn(sky)) << "drawn under the title after a run";
}

// The backdrop holds only the part its pan shows: through a whole round of the pan, at each step,
// it covers the screen.
TEST_F(TitleTest, TheTitleBackdropCoversTheScreenThroughItsWholePan) {
    ASSERT_TRUE(OpenTitle());
    const std::string backdrop = kTitle + "title/Texture";
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    float left = 0, right = 0, low = 0, high = 0;
    for (int step = 0; step < 240; ++step) {
        driver().Step(1, 0.5);
        const engine::DrawList list = driver().Draw();
        const engine::DrawCommand* c = list.FindByObject(backdrop);
        ASSERT_NE(c, nullptr) << "step " << step;
        EXPECT_TRUE(c->rect.x <= 0 && c->rect.y <= 0 && c->rect.x + c->rect.w >= w && c->rect.y + c->rect.h >= h)
            << "step " << step << ": " << c->rect.x << "," << c->rect.y << " " << c->rect.w << "x" << c->rect.h;
        const float cx = c->rect.x + c->rect.w / 2 - w / 2, cy = c->rect.y + c->rect.h / 2 - h / 2;
        left = std::min(left, cx);
        right = std::max(right, cx);
        low = std::min(low, cy);
        high = std::max(high, cy);
    }
    // The round reached every turning point.
    const float unit = h / 720.0f;
    EXPECT_LT(left, -150 * unit);
    EXPECT_GT(right, 150 * unit);
    EXPECT_LT(low, -320 * unit);
    EXPECT_GT(high, 320 * unit);
}

// A blank name gives the red toast and keeps the box; cancelling the name or the leader choice leaves
// a filled slot's file and settings as they were.
TEST_F(TitleTest, BlankNameAndCancelsLeaveTheSlotAlone) {
    ASSERT_TRUE(OpenTitle());
    const std::string save = FilePath::GetDataFilePath("GameData3.byte");
    ASSERT_TRUE(FileUtils::SaveStringFile(save, "kept"));
    engine::Settings::SetString("name3", "Old");
    const std::string leaders = "UIRoot_uipkg/Camera/UIParent/ChoiceLeaderUI/";
    ASSERT_TRUE(driver().Tap(kTitle + "Grid/new"));
    EXPECT_TRUE(driver().ExpectText(kTitle + "info/Grid/3/Label", "Old"));
    ASSERT_TRUE(driver().Tap(kTitle + "info/Grid/3"));
    ASSERT_TRUE(driver().Type(kTitle + "newName/Input", "   "));
    ASSERT_TRUE(driver().Tap(kTitle + "newName/ok"));
    EXPECT_TRUE(driver().IsShown(kTitle + "newName"));
    driver().Step();
    EXPECT_NE(driver().Find("UIRoot_uipkg/Camera/UITips/PopWordUI"), nullptr);
    ASSERT_TRUE(driver().Tap(kTitle + "newName/cancle"));
    EXPECT_FALSE(driver().IsShown(kTitle + "newName"));
    ASSERT_TRUE(driver().Tap(kTitle + "info/Grid/3"));
    ASSERT_TRUE(driver().Type(kTitle + "newName/Input", "Bo"));
    ASSERT_TRUE(driver().Tap(kTitle + "newName/ok"));
    ASSERT_TRUE(driver().RunUntilShown(leaders + "close", 20));
    ASSERT_TRUE(driver().Tap(leaders + "close"));
    EXPECT_TRUE(driver().WaitFor(
        "the leader choice closes", [&] { return driver().Find(leaders + "close") == nullptr; }, 5));
    EXPECT_TRUE(driver().IsShown(kTitle + "info"));
    EXPECT_EQ(FileUtils::LoadStringFile(save), "kept");
    EXPECT_EQ(engine::Settings::GetString("name3"), "Old");
}

// OK with no name shows the red "enter your name" toast on screen, over the name box.
TEST_F(TitleTest, AnEmptyNameIsRefusedWithARedToastOnScreen) {
    ASSERT_TRUE(OpenTitle());
    ASSERT_TRUE(driver().Tap(kTitle + "Grid/new"));
    ASSERT_TRUE(driver().Tap(kTitle + "info/Grid/1"));
    driver().RunFor(0.5);
    ASSERT_TRUE(driver().Screenshot(ShotFile("name-toast-before.png")));
    const ShotPixels before = ShotPixels::Load(ShotFile("name-toast-before.png"));
    ASSERT_GT(before.width(), 0);
    const int top = before.height() / 2 - 340;
    const int bottom = before.height() / 2 + 30;
    const size_t redBefore = before.Near(0, top, before.width(), bottom, 255, 0, 0);
    ASSERT_TRUE(driver().Tap(kTitle + "newName/ok"));
    driver().RunFor(1.0);
    ASSERT_TRUE(driver().Screenshot(ShotFile("name-toast-after.png")));
    const ShotPixels after = ShotPixels::Load(ShotFile("name-toast-after.png"));
    EXPECT_GT(after.Near(0, top, after.width(), bottom, 255, 0, 0), redBefore + 150);
    EXPECT_TRUE(driver().IsShown(kTitle + "newName"));
}

// The name box shows a blinking caret after the typed name while it has the keyboard.
TEST_F(TitleTest, TheNameBoxShowsABlinkingCaretAfterTheName) {
    ASSERT_TRUE(OpenTitle());
    const std::string caret = kTitle + "newName/Input/caret";
    ASSERT_TRUE(driver().Tap(kTitle + "Grid/new"));
    ASSERT_TRUE(driver().Tap(kTitle + "info/Grid/1"));
    ASSERT_TRUE(driver().Type(kTitle + "newName/Input", "Ann"));
    ASSERT_TRUE(driver().WaitFor("the caret on", [&] { return driver().IsShown(caret); }, 40));
    const float x = driver().FindAny(caret)->transform()->localPosition().x;
    EXPECT_GT(x, 20.0f) << "after the centred name";
    EXPECT_TRUE(driver().WaitFor("the caret off", [&] { return !driver().IsShown(caret); }, 40));
    EXPECT_TRUE(driver().WaitFor("the caret on again", [&] { return driver().IsShown(caret); }, 40));
    ASSERT_TRUE(driver().Type(kTitle + "newName/Input", "\b\b\b"));
    ASSERT_TRUE(driver().WaitFor("the caret on", [&] { return driver().IsShown(caret); }, 40));
    EXPECT_LT(driver().FindAny(caret)->transform()->localPosition().x, x) << "it follows the text back";
}

// Leader states: what the list and the details show for a stored unlock and video count.
TEST_F(TitleTest, LeaderStatesShowTheirMaskPortraitCaptionAndTip) {
    struct Case {
        int leader;
        int unlocked;
        int watched;
        bool mask;
        const char* sprite;
        const char* caption;
        const char* tip;  // nullptr: hidden
        bool condition;
        int storedUnlock;
    };
    const Case cases[] = {
        {3, 0, 2, true, "4126", "观看视频", "(2/3)", true, 0},
        {3, 1, 0, false, "4119", "确定", nullptr, false, 1},
        {4, 0, 5, true, "4118", "确定", nullptr, false, 1},  // the count reached: stored on showing
        {5, 0, 0, true, "4124", "观看视频", "(0/5)", true, 0},
        {0, 0, 0, false, "4122", "确定", nullptr, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("leader " + std::to_string(c.leader));
        const std::string key = "lader_" + std::to_string(c.leader);
        ASSERT_TRUE(OpenLeaders([&] {
            if (c.leader >= 3) {
                engine::Settings::SetInt(key, c.unlocked);
                engine::Settings::SetInt(key + "_ad", c.watched);
            }
        }));
        const std::string node = kLeaders + "info/" + std::to_string(c.leader + 1);
        if (c.leader >= 3) {
            EXPECT_EQ(driver().IsShown(node + "/mask"), c.mask);
        }
        ASSERT_TRUE(driver().Tap(node + "/box"));
        auto* portrait =
            driver().Find(kLeaders + "choice/ScrollView/Sprite")->GetComponent<engine::UISprite>();
        EXPECT_EQ(portrait->spriteName, c.sprite);
        EXPECT_TRUE(driver().ExpectText(kLeaders + "choice/ok/Label", c.caption));
        EXPECT_EQ(driver().IsShown(kLeaders + "choice/ok/tip"), c.tip != nullptr);
        if (c.tip != nullptr) {
            EXPECT_TRUE(driver().ExpectText(kLeaders + "choice/ok/tip", c.tip));
        }
        EXPECT_EQ(driver().LabelText(kLeaders + "choice/desc").find("[FFC800]") != std::string::npos,
                  c.condition);
        if (c.leader >= 3) {
            EXPECT_EQ(engine::Settings::GetInt(key), c.storedUnlock);
        }
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << Join(Errors());
    }
}

// Leader 3 with two videos: confirming asks for a video; the third unlocks it, hides the details and
// the overlay, and the next confirm starts the game.
TEST_F(TitleTest, TheThirdVideoUnlocksLeaderThree) {
    ASSERT_TRUE(OpenLeaders([] { engine::Settings::SetInt("lader_3_ad", 2); }));
    ASSERT_TRUE(driver().Tap(kLeaders + "info/4/box"));
    ads().ready = true;
    ASSERT_TRUE(driver().Tap(kLeaders + "choice/ok"));
    EXPECT_EQ(ads().shows.size(), 1u);
    EXPECT_TRUE(driver().IsShown(kLeaders + "choice"));  // a video was asked for; nothing else
    ads().RewardFromThread();
    driver().Step(2);
    EXPECT_TRUE(driver().ExpectText(kLeaders + "choice/ok/tip", "(3/3)"));
    EXPECT_FALSE(driver().IsShown(kLeaders + "choice"));
    EXPECT_FALSE(driver().IsShown(kLeaders + "info/4/mask"));
    EXPECT_EQ(engine::Settings::GetInt("lader_3"), 1);
    ASSERT_TRUE(driver().Tap(kLeaders + "info/4/box"));
    ASSERT_TRUE(driver().Tap(kLeaders + "choice/ok"));
    EXPECT_EQ(engine::Settings::GetInt("lader1"), 3);
    EXPECT_TRUE(driver().WaitFor(
        "the title closes", [this] { return driver().Find(kTitle + "Grid") == nullptr; }, 40));
}

// The real-name codes: what each does to the flag, what the player is shown, and whether it quits.
TEST_F(TitleTest, RealNameCodesSetTheFlagToastOrQuit) {
    struct Case {
        int code;
        int flag;
        const char* box;  // nullptr: no box
        int starts;
    };
    const Case cases[] = {
        {9002, 100, nullptr, 2},  // a toast, then the check again (which passes)
        {1050, 1, "时长限制,将退出游戏", 1},
        {1030, 1, "用户当前无法进行游戏,将退出游戏", 1},
        {7, 100, nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        ASSERT_TRUE(OpenTitle([&] {
            engine::Settings::SetInt(LoginUI::kTapShiming, 0);
            RealNameCheck::Instance().QueueReport(c.code, "m");
        }));
        driver().Step(3);
        EXPECT_EQ(engine::Settings::GetInt(LoginUI::kTapShiming), c.flag);
        EXPECT_EQ(RealNameCheck::Instance().starts(), c.starts);
        const std::string box = "UIRoot_uipkg/Camera/UIParent/MessageBoxUI/";
        if (c.box != nullptr) {
            ASSERT_TRUE(driver().RunUntilShown(box + "ButtonOK", 10));
            EXPECT_TRUE(driver().ExpectText(box + "infoLabel", c.box));
            EXPECT_FALSE(engine::Engine::Instance().quitRequested());
            ASSERT_TRUE(driver().Tap(box + "ButtonOK"));
            EXPECT_TRUE(engine::Engine::Instance().quitRequested());
        } else {
            EXPECT_EQ(driver().Find(box + "ButtonOK"), nullptr);
        }
    }
}

// A start that throws is logged; the flag stays 1 and the next title runs the check again.
TEST_F(TitleTest, AThrowingCheckIsLoggedAndRunsAgainNextTime) {
    alsoExpected = {"TapShiming: no service"};  // the throw this test makes
    ASSERT_TRUE(OpenTitle([] { RealNameCheck::Instance().ThrowOnNextStart("no service"); }));
    driver().Step(3);
    EXPECT_EQ(engine::Settings::GetInt(LoginUI::kTapShiming), 1);
    EXPECT_EQ(RealNameCheck::Instance().starts(), 0);
    LoginUI::Instance().CloseUI();
    ASSERT_TRUE(driver().WaitFor(
        "the title closes", [this] { return driver().Find(kTitle + "Grid") == nullptr; }, 5));
    LoginUI::Instance().Open();
    ASSERT_TRUE(driver().RunUntilShown(kTitle + "Grid/new", 20));
    driver().Step(3);
    EXPECT_EQ(RealNameCheck::Instance().starts(), 1);
    EXPECT_EQ(engine::Settings::GetInt(LoginUI::kTapShiming), 100);
}

// The fade by frames of 1/32 s: covering at 0.5 s, clearing from 0.8 s, gone right after 1.3 s; a
// second Open while shown keeps the first schedule.
TEST_F(TitleTest, TheFadeCoversClearsAndClosesOnItsFirstSchedule) {
    ASSERT_TRUE(OpenTitle());
    ChangeDayEffectUI::Instance().Open(1.3f);
    ASSERT_TRUE(driver().RunUntilShown(kFade + "/Sprite", 2));
    auto panelAlpha = [this] { return driver().Find(kFade)->GetComponent<engine::UIPanel>()->alpha; };
    auto coverAlpha = [this] {
        return driver().Find(kFade + "/Sprite")->GetComponent<engine::UISprite>()->alpha();
    };
    driver().RunFor(0.25);
    EXPECT_GT(panelAlpha(), 0.2f);
    EXPECT_LT(panelAlpha(), 0.8f);
    ChangeDayEffectUI::Instance().Open(3.0f);  // only stored
    driver().RunFor(0.5);
    EXPECT_FLOAT_EQ(panelAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(coverAlpha(), 1.0f);
    driver().RunFor(0.25);  // about 1.0 s in: clearing
    EXPECT_LT(coverAlpha(), 1.0f);
    EXPECT_GT(coverAlpha(), 0.0f);
    EXPECT_TRUE(driver().WaitFor(
        "the fade closes", [this] { return driver().Find(kFade) == nullptr; }, 12));
    EXPECT_FLOAT_EQ(ChangeDayEffectUI::Instance().showTime, 3.0f);
}

// Sound stored as off: the slot click is silent; switched on in the settings, the next click is heard.
TEST_F(TitleTest, SoundSwitchedOnInTheSettingsIsHeardAtOnce) {
    engine::Settings::SetString("Sound", "0");
    ASSERT_TRUE(OpenTitle());
    const std::string set = "UIRoot_uipkg/Camera/UIParent/GameSetUI/";
    const char* click = "ui_dianji_soundpkg";
    ASSERT_TRUE(driver().Tap(kTitle + "Grid/new"));
    ASSERT_TRUE(driver().Tap(kTitle + "info/Grid/1"));
    driver().RunFor(0.5);
    EXPECT_EQ(driver().Sounds().CountOf(click), 0u);
    ASSERT_TRUE(driver().Tap(kTitle + "newName/cancle"));
    ASSERT_TRUE(driver().Tap(kTitle + "info/Button"));

    ASSERT_TRUE(driver().Tap(kTitle + "AnchorTR/setting"));
    ASSERT_TRUE(driver().RunUntilShown(set + "setting/2", 20));
    driver().RunFor(0.5);
    EXPECT_TRUE(driver().ExpectText(set + "setting/2/Labels", "关闭"));
    ASSERT_TRUE(driver().Tap(set + "setting/2"));
    EXPECT_TRUE(driver().ExpectText(set + "setting/2/Labels", "开启"));
    EXPECT_EQ(engine::Settings::GetString("Sound"), "1");
    ASSERT_TRUE(driver().Tap(set + "setting/close"));
    EXPECT_TRUE(driver().WaitFor(
        "the settings close", [&] { return driver().Find(set + "bg") == nullptr; }, 40));
    driver().RunFor(1.0);

    ASSERT_TRUE(driver().Tap(kTitle + "Grid/new"));
    ASSERT_TRUE(driver().Tap(kTitle + "info/Grid/2"));
    ASSERT_TRUE(driver().RunUntil([&] { return driver().Sounds().CountOf(click) > 0; }, 20));
    EXPECT_FALSE(driver().Sounds().PlaysOf(click).back().muted);
}

// Settings: music and sound switches stored as "0"/"1"; three language presses come back round; a
// change relabels the title (picture, captions, slogan position) only when the settings close.
TEST_F(TitleTest, SettingsSwitchSoundsAndCycleTheLanguage) {
    ASSERT_TRUE(OpenTitle());
    const std::string set = "UIRoot_uipkg/Camera/UIParent/GameSetUI/";
    ASSERT_TRUE(driver().Tap(kTitle + "AnchorTR/setting"));
    ASSERT_TRUE(driver().RunUntilShown(set + "setting/1", 20));
    driver().RunFor(0.5);
    EXPECT_TRUE(driver().ExpectText(set + "setting/1/Labels", "开启"));
    ASSERT_TRUE(driver().Tap(set + "setting/1"));
    EXPECT_EQ(engine::Settings::GetString("Music"), "0");
    EXPECT_TRUE(driver().ExpectText(set + "setting/1/Labels", "关闭"));
    ASSERT_TRUE(driver().Tap(set + "setting/2"));
    EXPECT_EQ(engine::Settings::GetString("Sound"), "0");
    ASSERT_TRUE(driver().Tap(set + "setting/2"));
    EXPECT_EQ(engine::Settings::GetString("Sound"), "1");
    for (int press = 0; press < 3; ++press) ASSERT_TRUE(driver().Tap(set + "setting/3"));
    EXPECT_EQ(Language::Type, 1);
    EXPECT_TRUE(driver().ExpectText(set + "setting/3/Label", "简体中文"));
    ASSERT_TRUE(driver().Tap(set + "setting/3"));
    ASSERT_TRUE(driver().Tap(set + "setting/3"));
    EXPECT_EQ(Language::Type, 3);
    EXPECT_EQ(engine::Settings::GetInt("Language"), 3);
    EXPECT_TRUE(driver().ExpectText(set + "setting/3/Label", "English"));
    EXPECT_TRUE(driver().ExpectText(kTitle + "Grid/new/Label", "新游戏"));  // not before the close
    driver().Screenshot(ShotFile("title-settings-1280x720.png"));
    ASSERT_TRUE(driver().Tap(set + "setting/close"));
    EXPECT_TRUE(driver().ExpectText(kTitle + "Grid/new/Label", "New Game"));
    EXPECT_FLOAT_EQ(driver().Find(kTitle + "title/Label")->transform()->localPosition().y, -96.0f);
    EXPECT_TRUE(driver().WaitFor(
        "the settings close", [&] { return driver().Find(set + "bg") == nullptr; }, 40));
    driver().RunFor(1.0);
    EXPECT_NE(
        driver().Find(kTitle + "title")->GetComponent<engine::UITexture>()->texture.find("login2_texpkg"),
        std::string::npos)
        << driver().Find(kTitle + "title")->GetComponent<engine::UITexture>()->texture;
    driver().Screenshot(ShotFile("title-english-1280x720.png"));
    Language::Type = 1;
}

// The language chosen in the settings is the one the next start opens in; a value the game does not
// know falls back to simplified Chinese, as does nothing stored.
TEST_F(TitleTest, TheChosenLanguageIsKeptAcrossStarts) {
    ASSERT_TRUE(OpenTitle());
    EXPECT_TRUE(driver().ExpectText(kTitle + "Grid/new/Label", "新游戏"));
    const std::string set = "UIRoot_uipkg/Camera/UIParent/GameSetUI/";
    ASSERT_TRUE(driver().Tap(kTitle + "AnchorTR/setting"));
    ASSERT_TRUE(driver().RunUntilShown(set + "setting/3", 20));
    driver().RunFor(0.5);
    ASSERT_TRUE(driver().Tap(set + "setting/3"));
    EXPECT_TRUE(driver().ExpectText(set + "setting/3/Label", "繁體中文"));
    ASSERT_TRUE(driver().Tap(set + "setting/3"));
    ASSERT_TRUE(driver().Tap(set + "setting/close"));
    ASSERT_TRUE(driver().WaitFor(
        "the settings close", [&] { return driver().Find(set + "bg") == nullptr; }, 40));

    const struct {
        int stored;  // 0: the key removed; 3 is what the settings stored above
        const char* caption;
        const char* loading;  // the loading screen's name of the game
    } cases[] = {{3, "New Game", "The Last Home"},
                 {2, "新遊戲", "末日之家"},
                 {9, "新游戏", "末日之家"},
                 {0, "新游戏", "末日之家"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.stored == 0) {
            engine::Settings::DeleteKey(Language::LanguageTag);
        } else if (c.stored != 3) {
            engine::Settings::SetInt(Language::LanguageTag, c.stored);
        }
        engine::Settings::Save();
        Language::Type = 1;
        const std::string loading = "UIRoot_uipkg/Camera/UIParent/LoadingUI/Title";
        ASSERT_TRUE(OpenTitle([&] {
            ASSERT_TRUE(driver().RunUntilShown(loading, 20));
            EXPECT_TRUE(driver().ExpectText(loading, c.loading));
        }));
        EXPECT_TRUE(driver().ExpectText(kTitle + "Grid/new/Label", c.caption));
    }
    Language::Type = 1;
}

// The agreement button opens the page shipped in the content folder, in the chosen language; an
// address in the settings is opened instead.
TEST_F(TitleTest, TheAgreementOpensTheShippedPageInTheChosenLanguage) {
    ASSERT_TRUE(OpenTitle());
    const struct {
        int language;
        const char* page;
        const char* words;  // on the page
    } cases[] = {{1, "/agreement/zh-Hans.html", "用户协议"},
                 {2, "/agreement/zh-Hant.html", "使用者協議"},
                 {3, "/agreement/en.html", "Player Agreement"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Language::Type = c.language;
        const size_t before = driver().OpenedUrls().size();
        ASSERT_TRUE(driver().Tap(kTitle + "AnchorTR/more"));
        ASSERT_EQ(driver().OpenedUrls().size(), before + 1);
        const std::string url = driver().OpenedUrls().back();
        ASSERT_EQ(url.rfind("file://", 0), 0u) << url;
        ASSERT_GE(url.size(), std::string(c.page).size());
        EXPECT_EQ(url.substr(url.size() - std::string(c.page).size()), c.page) << url;
        const std::filesystem::path file = engine::Resources::contentRoot() / (std::string("agreement/") +
                                                                                (std::strrchr(c.page, '/') + 1));
        EXPECT_EQ(url, engine::WebLink::FileUrl(std::filesystem::absolute(file)));
        const std::string text = FileUtils::LoadStringFile(file.string());
        EXPECT_NE(text.find(c.words), std::string::npos) << file;
        EXPECT_GT(text.size(), 1500u) << file;
    }
    Language::Type = 1;
    engine::Settings::SetString(LoginUI::kAgreementUrlSetting, "https://example.org/terms");
    ASSERT_TRUE(driver().Tap(kTitle + "AnchorTR/more"));
    EXPECT_EQ(driver().OpenedUrls().back(), "https://example.org/terms");
}

// The debug box, opened by hand (nothing in the game opens it): its command parses strictly, looks
// up at most the table's rows, and changes, shows and logs nothing.
TEST_F(TitleTest, TheDebugCommandOnlyParsesAndLooksUp) {
    ASSERT_TRUE(OpenTitle());
    GMUI::Instance().Open();
    const std::string gm = "UIRoot_uipkg/Camera/UITips/GMUI/";
    ASSERT_TRUE(driver().RunUntilShown(gm + "BtnOpenGM", 20));
    EXPECT_FALSE(driver().IsShown(gm + "UI"));
    ASSERT_TRUE(driver().Tap(gm + "BtnOpenGM"));
    ASSERT_TRUE(driver().IsShown(gm + "UI"));
    struct Case {
        const char* id;
        const char* count;
        int lookedUp;
    };
    const Case cases[] = {
        {"1", "3", 1},  {"0", "5", 5},           {"0", "99999", 31}, {"abc", "1", 0}, {"1", "0", 0},
        {"0", "-3", 0}, {"99999999999", "1", 0}, {"12x", "1", 0},    {"777", "1", 0},
    };
    const std::string settingsFile = (engine::DataFolder::Path() / "settings.json").string();
    const std::string settings = FileUtils::LoadStringFile(settingsFile);
    ASSERT_FALSE(settings.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " x " + c.count);
        ASSERT_TRUE(driver().Type(gm + "UI/item/Input", std::string(20, '\b') + c.id));
        ASSERT_TRUE(driver().Type(gm + "UI/item/Input1", std::string(20, '\b') + c.count));
        GMUI::Instance().lookedUp = -1;
        ASSERT_TRUE(driver().Tap(gm + "UI/item/Button"));
        EXPECT_EQ(GMUI::Instance().lookedUp, c.lookedUp);
    }
    EXPECT_EQ(FileUtils::LoadStringFile(settingsFile), settings);
    ASSERT_TRUE(driver().Tap(gm + "UI/closebtn"));
    EXPECT_FALSE(driver().IsShown(gm + "UI"));
}

// The ending on a live run: taps count from 4 s, then 3 s after the last counted one; eight counted
// taps page through and the eighth returns to the title with the run cleared.
TEST_F(TitleTest, TheEndingPagesByTimedTapsAndReturnsToTheTitle) {
    // The night and event screens the last step closes are not built yet.
    alsoExpected = {"UILogicManager GetUILogic notfindNightUI", "UILogicManager GetUILogic notfindEventUI"};
    engine::Settings::SetString("name1", "Ann");
    ASSERT_TRUE(OpenTitle());
    LoginUI::Instance().StartGame(1);
    ASSERT_TRUE(driver().WaitFor(
        "the title closes", [this] { return driver().Find(kTitle + "Grid") == nullptr; }, 40));
    const std::string end = "UIRoot_uipkg/Camera/UIParent/EndMovieUI/";
    EndMovieUI::Instance().Open();
    ASSERT_TRUE(driver().RunUntilShown(end + "bg", 10));
    EXPECT_TRUE(driver().IsShown(end + "m1"));
    EXPECT_FALSE(driver().IsShown(end + "m1/1"));
    EXPECT_FALSE(driver().IsShown(end + "m2"));
    driver().RunFor(1.1);
    EXPECT_TRUE(driver().IsShown(end + "m1/1"));
    EXPECT_TRUE(driver().ExpectText(end + "m1/1/Label", "天鹰号的探照灯划破了夜空。"));
    driver().RunFor(2.6);  // about 3.8 s after the build
    ASSERT_TRUE(driver().Tap(end + "bg"));
    EXPECT_FALSE(driver().IsShown(end + "m1/2"));
    EXPECT_EQ(EndMovieUI::Instance().movieindex, 0);
    driver().RunFor(0.25);
    ASSERT_TRUE(driver().Tap(end + "bg"));
    EXPECT_TRUE(driver().IsShown(end + "m1/2"));
    ASSERT_TRUE(driver().Tap(end + "bg"));  // too soon after the counted one
    EXPECT_EQ(EndMovieUI::Instance().movieindex, 1);
    struct Page {
        const char* shown;
        const char* hidden;
    };
    const Page pages[] = {{"m1/3", nullptr}, {"m2/1", "m1"}, {"m2/2", nullptr},
                          {"m2/3", nullptr}, {"m3", "m2"},   {"m4", "m3"}};
    for (const Page& page : pages) {
        SCOPED_TRACE(page.shown);
        driver().RunFor(3.0);
        ASSERT_TRUE(driver().Tap(end + "bg"));
        EXPECT_TRUE(driver().IsShown(end + page.shown));
        if (page.hidden != nullptr) {
            EXPECT_FALSE(driver().IsShown(end + page.hidden));
        }
        if (std::string(page.shown) == "m3") driver().Screenshot(ShotFile("title-ending3-1280x720.png"));
    }
    driver().Screenshot(ShotFile("title-ending4-1280x720.png"));
    driver().RunFor(3.0);
    ASSERT_TRUE(driver().Tap(end + "bg"));
    EXPECT_EQ(EndMovieUI::Instance().movieindex, 8);
    ASSERT_TRUE(driver().RunUntilShown(kTitle + "Grid/new", 40));
    EXPECT_EQ(driver().Find(end + "bg"), nullptr);
    EXPECT_EQ(views().Count("clean shelter"), 2);
}

// The portrait rig: a first SetTarget builds it with the camera off and drops the target; then the
// camera follows a target and goes off with none, the rig staying where it was.
TEST_F(TitleTest, ThePortraitRigIsBuiltThenAimedAndSwitchedOff) {
    ASSERT_TRUE(OpenTitle());
    engine::GameObject* survivor = engine::GameObject::Create("survivorRoot");
    survivor->transform()->SetPosition({300, -40, 0});
    HeroBodyRenderUI& rig = HeroBodyRenderUI::Instance();
    rig.SetTarget(survivor->transform());
    ASSERT_TRUE(driver().WaitFor(
        "the rig is built", [] { return engine::GameObject::Find("HeroBodyRenderUI") != nullptr; }, 10));
    EXPECT_EQ(driver().Find("HeroBodyRenderUI/Camera"), nullptr);  // off after the build
    ASSERT_NE(driver().FindAny("HeroBodyRenderUI/Camera"), nullptr);
    ASSERT_NE(rig.renderTexture(), nullptr);
    EXPECT_EQ(driver().FindAny("HeroBodyRenderUI/Camera")->GetComponent<engine::Camera>()->targetTexture(),
              rig.renderTexture());
    rig.SetTarget(survivor->transform());
    EXPECT_NE(driver().Find("HeroBodyRenderUI/Camera"), nullptr);
    EXPECT_FLOAT_EQ(engine::GameObject::Find("HeroBodyRenderUI")->transform()->position().x, 300.0f);
    EXPECT_FLOAT_EQ(engine::GameObject::Find("HeroBodyRenderUI")->transform()->position().y, -40.0f);
    rig.SetTarget(nullptr);
    EXPECT_EQ(driver().Find("HeroBodyRenderUI/Camera"), nullptr);
    EXPECT_FLOAT_EQ(engine::GameObject::Find("HeroBodyRenderUI")->transform()->position().x, 300.0f);
}

// Every help page in each language: its texts lie inside the panel's frame, clear of the close
// button and of each other, and the tabs stay below the HUD's counters; the survivors' and the
// missions' pages have their picture in the frame's right half.
TEST_F(TitleTest, HelpPagesKeepTheirTextsInsideTheFrameAndApart) {
    const std::string help = "UIRoot_uipkg/Camera/UIParent/HelpUI/";
    struct Box {
        std::string object;
        engine::DrawRect r;
    };
    auto boxesUnder = [&](const engine::DrawList& list, const std::string& prefix, bool textOnly) {
        std::vector<Box> boxes;
        for (const engine::DrawCommand& c : list.commands) {
            if (c.object.rfind(prefix, 0) != 0 || c.color.a <= 0.01f || c.rect.w <= 0 || c.rect.h <= 0) continue;
            if (textOnly && c.kind != engine::DrawCommand::Kind::Text) continue;
            auto it = std::find_if(boxes.begin(), boxes.end(), [&](const Box& b) { return b.object == c.object; });
            if (it == boxes.end()) {
                boxes.push_back({c.object, c.rect});
                continue;
            }
            engine::DrawRect& b = it->r;
            b.Enclose(c.rect);
        }
        return boxes;
    };
    auto meet = [](const engine::DrawRect& a, const engine::DrawRect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    for (int language : {1, 2, 3}) {
        ASSERT_TRUE(OpenTitle());
        Language::Type = language;
        HelpUI::Instance().Open();
        ASSERT_TRUE(driver().RunUntilShown(help + "btn/1", 20));
        driver().RunFor(0.5);
        const std::vector<std::pair<const char*, const char*>> pages = {
            {"1", "heroinfo"}, {"2", "house"}, {"3", "task"}, {"4", "ziyuan"}};
        float headingY = 0;
        for (const auto& [tab, page] : pages) {
            SCOPED_TRACE("language " + std::to_string(language) + ", page " + page);
            ASSERT_TRUE(driver().Tap(help + "btn/" + tab));
            driver().Step(2);
            const engine::DrawList list = driver().Draw();
            const auto frames = boxesUnder(list, help + "frame", false);
            const auto closes = boxesUnder(list, help + "close", false);
            ASSERT_EQ(frames.size(), 1u);
            ASSERT_EQ(closes.size(), 1u);
            const engine::DrawRect f = frames[0].r;
            for (const Box& t : boxesUnder(list, help + "btn/", false)) EXPECT_GE(t.r.y, 76.0f) << t.object;
            const auto texts = boxesUnder(list, help + page + "/", true);
            ASSERT_GE(texts.size(), 3u);
            for (size_t i = 0; i < texts.size(); ++i) {
                const engine::DrawRect& r = texts[i].r;
                EXPECT_TRUE(r.x >= f.x + 8 && r.y >= f.y + 8 && r.x + r.w <= f.x + f.w - 8 && r.y + r.h <= f.y + f.h - 8)
                    << texts[i].object << " leaves the frame";
                EXPECT_FALSE(meet(r, closes[0].r)) << texts[i].object << " runs under the close button";
                for (size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(meet(r, texts[j].r)) << texts[i].object << " meets " << texts[j].object;
            }
            // The supplies page: its two column headings stand level, each just above its own list.
            if (std::string(page) == "ziyuan") {
                for (const char* column : {"ziyuan/Label", "ziyuan/Label2"}) {
                    SCOPED_TRACE(column);
                    const std::string base = help + column;
                    std::optional<engine::DrawRect> heading;
                    std::optional<engine::DrawRect> first;
                    for (const Box& t : texts) {
                        const bool under = t.object.rfind(base + "/", 0) == 0;
                        const char next = under ? t.object[base.size() + 1] : '\0';
                        if (t.object == base || (under && !std::isdigit(static_cast<unsigned char>(next))))
                            heading = t.r;
                        else if (t.object.rfind(base + "/2", 0) == 0 && !first)
                            first = t.r;
                    }
                    ASSERT_TRUE(heading && first);
                    const float gap = first->y - (heading->y + heading->h);
                    EXPECT_TRUE(gap >= 6 && gap <= 50) << "heading to list: " << gap;
                    if (std::string(column) == "ziyuan/Label") {
                        headingY = heading->y;
                    } else {
                        EXPECT_NEAR(heading->y, headingY, 2.0f) << "the headings are not level";
                    }
                }
            }
            // The survivors' and the missions' pages fill their right half with a picture, clear of
            // every word.
            const auto pictures = boxesUnder(list, help + page + "/picture", false);
            const bool pictured = std::string(page) == "heroinfo" || std::string(page) == "task";
            EXPECT_EQ(pictures.size(), pictured ? 1u : 0u);
            for (const Box& p : pictures) {
                EXPECT_TRUE(p.r.x >= f.x + f.w / 2 && p.r.y >= f.y + 8 && p.r.x + p.r.w <= f.x + f.w - 8 &&
                            p.r.y + p.r.h <= f.y + f.h - 8)
                    << p.object << " is not in the frame's right half";
                EXPECT_FALSE(meet(p.r, closes[0].r)) << p.object << " runs under the close button";
                for (const Box& t : texts) EXPECT_FALSE(meet(p.r, t.r)) << p.object << " meets " << t.object;
            }
        }
        driver().Screenshot(ShotFile("title-help-pages-") + std::to_string(language) + "-1280x720.png");
        ASSERT_TRUE(driver().Tap(help + "close"));
        ASSERT_TRUE(driver().WaitFor("help closes", [&] { return driver().Find(help + "btn") == nullptr; }, 40));
        Language::Type = 1;
    }
}

// Help: tab 1 first, tab captions coloured by the selection, one page at a time; traditional Chinese
// relabels without moving, English relabels, moves the fourteen nodes and hides the rooms' picture.
TEST_F(TitleTest, HelpTabsAndLanguages) {
    const std::string help = "UIRoot_uipkg/Camera/UIParent/HelpUI/";
    struct Case {
        int language;
        const char* tab1;
        bool moved;
    };
    const Case cases[] = {{1, "幸存者", false}, {2, "倖存者", false}, {3, "Survivors", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language));
        ASSERT_TRUE(OpenTitle());
        Language::Type = c.language;
        HelpUI::Instance().Open();
        ASSERT_TRUE(driver().RunUntilShown(help + "btn/1", 20));
        driver().RunFor(0.5);
        EXPECT_TRUE(driver().IsShown(help + "heroinfo"));
        EXPECT_FALSE(driver().IsShown(help + "house"));
        EXPECT_TRUE(driver().ExpectText(help + "btn/1/Label", c.tab1));
        const float y = driver().Find(help + "heroinfo/2")->transform()->localPosition().y;
        EXPECT_EQ(y == 127.0f, c.moved) << y;
        EXPECT_EQ(driver().FindAny(help + "house/Label/Texture") != nullptr &&
                      driver().FindAny(help + "house/Label/Texture")->activeSelf(),
                  !c.moved);
        ASSERT_TRUE(driver().Tap(help + "btn/4"));
        EXPECT_TRUE(driver().IsShown(help + "ziyuan"));
        EXPECT_FALSE(driver().IsShown(help + "heroinfo"));
        auto colour = [&](const char* tab) {
            return driver().Find(help + "btn/" + tab + "/Label")->GetComponent<engine::UILabel>()->color;
        };
        EXPECT_FLOAT_EQ(colour("4").r, 1.0f);
        EXPECT_NEAR(colour("1").r, 184 / 255.0f, 1e-5);
        driver().Screenshot(ShotFile("title-help-") + std::to_string(c.language) + "-1280x720.png");
        ASSERT_TRUE(driver().Tap(help + "close"));
        EXPECT_TRUE(driver().WaitFor(
            "help closes", [&] { return driver().Find(help + "btn") == nullptr; }, 40));
        Language::Type = 1;
    }
}
