#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/testing/LogCheck.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/UITexture.h"
#include "flow/GameModule.h"
#include "ui/ZelUIBlur.h"
#include "ui/ZelUIBlurHelper.h"

namespace {

// A black left half and a white right half under a UI camera, a red head text above them, the
// cameras a capture must leave as they were, and a hidden panel with a blurred backdrop.
const char* kScene = R"({"objects": [
  {"name": "UIRoot_uipkg", "layer": "UI",
   "components": [{"type": "UIRoot", "referenceWidth": 1280, "referenceHeight": 720}],
   "children": [
    {"name": "Camera", "layer": "UI",
     "components": [{"type": "Camera", "orthographicSize": 1.0, "depth": 1, "cullingMask": 1056,
                     "clearFlags": 2, "backgroundColor": [0, 0, 0, 1]}, {"type": "UICamera"}],
     "children": [
      {"name": "Back", "layer": "UI", "components": [{"type": "UIPanel", "depth": 0}], "children": [
        {"name": "left", "layer": "UI", "position": [-320, 0, 0], "components": [{"type": "UISprite",
          "atlas": "BuildResData/ResUI/Atlas/common_atlaspkg", "spriteName": "white", "width": 640,
          "height": 720, "color": [0, 0, 0, 1]}]},
        {"name": "right", "layer": "UI", "position": [320, 0, 0], "components": [{"type": "UISprite",
          "atlas": "BuildResData/ResUI/Atlas/common_atlaspkg", "spriteName": "white", "width": 640,
          "height": 720, "color": [1, 1, 1, 1]}]},
        {"name": "head", "layer": "HeadBar", "position": [0, 200, 0], "components": [{"type": "UISprite",
          "atlas": "BuildResData/ResUI/Atlas/common_atlaspkg", "spriteName": "white", "width": 100,
          "height": 100, "color": [1, 0, 0, 1]}]}]},
      {"name": "Front", "layer": "UI", "active": false, "components": [{"type": "UIPanel", "depth": 5}],
       "children": [
        {"name": "blur", "layer": "UI", "components": [{"type": "UITexture", "width": 1280, "height": 720},
          {"type": "ZelUIBlurHelper"}]},
        {"name": "frame", "layer": "UI", "components": [{"type": "UISprite",
          "atlas": "BuildResData/ResUI/Atlas/common_atlaspkg", "spriteName": "white", "width": 200,
          "height": 100, "color": [0, 0, 1, 1], "depth": 2}]}]}]}]},
  {"name": "Wide", "components": [{"type": "Camera", "orthographicSize": 5, "depth": 0, "cullingMask": 1,
                                   "clearFlags": 3}]},
  {"name": "Off", "components": [{"type": "Camera", "depth": 0, "cullingMask": 1, "enabled": false}]},
  {"name": "Portrait", "components": [{"type": "Camera", "depth": -2, "cullingMask": 1}]}]})";

const std::string kBack = "UIRoot_uipkg/Camera/Back/";
const std::string kFront = "UIRoot_uipkg/Camera/Front";

bool Draws(const engine::DrawList& list, const std::string& object) {
    return list.FindByObject(object) != nullptr;
}

class ZelUIBlurTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameModule::Register();
        ASSERT_FALSE(driver.BootJson(kScene).empty());
        driver.Step();
    }
    engine::Camera* CameraOn(const std::string& path) {
        engine::GameObject* go = driver.FindAny(path);
        return go ? go->GetComponent<engine::Camera>() : nullptr;
    }
    engine::UITexture* Backdrop() {
        return driver.FindAny(kFront + "/blur")->GetComponent<engine::UITexture>();
    }

    engine::TestDriver driver;
};

}  // namespace

// The capture films the taken cameras once into a new texture, then blurs it in 1 + 2 × blurTimes
// alternating blits through the one blur effect, giving back the temporary; every camera ends as it
// was, a disabled one, one filming into a texture and a repeated one are not filmed (again).
TEST_F(ZelUIBlurTest, CaptureRestoresTheCamerasAndBlursInAlternatingBlits) {
    engine::Camera* ui = CameraOn("UIRoot_uipkg/Camera");
    engine::Camera* wide = CameraOn("Wide");
    engine::Camera* off = CameraOn("Off");
    engine::Camera* portrait = CameraOn("Portrait");
    ASSERT_TRUE(ui && wide && off && portrait);
    auto portraitTexture = std::make_shared<engine::RenderTexture>(64, 64);
    portrait->SetTargetTexture(portraitTexture);
    wide->SetAspect(2.0f);
    for (int blurTimes : {0, 1, 3}) {
        SCOPED_TRACE("blurTimes " + std::to_string(blurTimes));
        const int portraitRenders = portraitTexture->renders();
        const int temporaries = engine::RenderTexture::TemporariesInUse();
        auto rt = ZelUIBlur::CaptureScreenshot({ui, ui, off, portrait, wide}, 128, 96, blurTimes);
        ASSERT_NE(rt, nullptr);
        EXPECT_EQ(rt->width(), 128);
        EXPECT_EQ(rt->height(), 96);
        EXPECT_EQ(rt->depthBits, 24);
        EXPECT_EQ(rt->wrapMode, engine::RenderTexture::Wrap::Clamp);
        EXPECT_EQ(rt->filterMode, engine::RenderTexture::Filter::Bilinear);
        // Filmed once per taken camera, blurred twice per blur time, written by every odd blit.
        EXPECT_EQ(rt->renders(), 2);
        EXPECT_EQ(rt->blits(), blurTimes);
        ASSERT_EQ(rt->passes().size(), static_cast<size_t>(2 * blurTimes));
        for (const auto& pass : rt->passes()) EXPECT_EQ(pass, ZelUIBlur::mat);
        EXPECT_EQ(engine::RenderTexture::TemporariesInUse(), temporaries);
        // The UI camera filmed its widgets, at the screen's shape, without the head texts.
        EXPECT_TRUE(Draws(rt->contents(), kBack + "left"));
        EXPECT_TRUE(Draws(rt->contents(), kBack + "right"));
        EXPECT_FALSE(Draws(rt->contents(), kBack + "head"));
        const engine::DrawCommand* right = rt->contents().FindByObject(kBack + "right");
        ASSERT_NE(right, nullptr);
        EXPECT_NEAR(right->rect.x, 64.0f, 0.01f);
        EXPECT_NEAR(right->rect.w, 64.0f, 0.01f);
        // Every camera as it was.
        EXPECT_EQ(ui->cullingMask, 1056);
        EXPECT_EQ(ui->targetTexture(), nullptr);
        EXPECT_FLOAT_EQ(ui->aspect(), 1280.0f / 720.0f);
        EXPECT_EQ(wide->targetTexture(), nullptr);
        EXPECT_FLOAT_EQ(wide->aspect(), 2.0f);
        EXPECT_EQ(off->targetTexture(), nullptr);
        EXPECT_EQ(portrait->targetTexture(), portraitTexture);
        EXPECT_EQ(portraitTexture->renders(), portraitRenders);
    }
    // The screen still shows the head text.
    EXPECT_TRUE(Draws(driver.Draw(), kBack + "head"));
}

// Without the effect in the content there is no picture and the cameras stay untouched; once it is
// there again the next capture makes one.
TEST_F(ZelUIBlurTest, AMissingEffectIsLoggedAndTriedAgain) {
    engine::Camera* ui = CameraOn("UIRoot_uipkg/Camera");
    const std::filesystem::path content = engine::Resources::contentRoot();
    engine::TempFolder empty;
    {
        engine::LogCheck log;
        log.Expect("ZelUIBlur: shader Zel/ZelUIBlur not found");
        log.Expect("shaders/Zel/ZelUIBlur");
        engine::Resources::SetContentRoot(empty.path());
        EXPECT_EQ(ZelUIBlur::CaptureScreenshot({ui}, 128, 128, 3), nullptr);
        EXPECT_EQ(ZelUIBlur::CreateRenderTexture(128, 128), nullptr);
        EXPECT_TRUE(log.capture().Contains(engine::LogLevel::Error, "Zel/ZelUIBlur not found"));
        EXPECT_EQ(ZelUIBlur::mat, nullptr);
        EXPECT_EQ(ui->targetTexture(), nullptr);
        EXPECT_EQ(ui->cullingMask, 1056);
        engine::Resources::SetContentRoot(content);
    }
    auto rt = ZelUIBlur::CaptureScreenshot({ui}, 128, 128, 3);
    ASSERT_NE(rt, nullptr);
    ASSERT_NE(ZelUIBlur::mat, nullptr);
    EXPECT_EQ(ZelUIBlur::mat->effect(), engine::Shader::Effect::Blur);
    EXPECT_EQ(ZelUIBlur::mat->name(), "Zel/ZelUIBlur");
}

// Each showing of the panel puts a fresh blurred picture of what lies behind it on the widget, with
// the panel itself left out; hiding the panel drops the picture; the capture counts only cameras
// below the owner camera when told to.
TEST_F(ZelUIBlurTest, EachShowingTakesAFreshPictureWithoutItsOwnPanel) {
    engine::GameObject* front = driver.FindAny(kFront);
    front->SetActive(true);
    engine::UITexture* backdrop = Backdrop();
    std::shared_ptr<engine::RenderTexture> first = backdrop->renderTexture();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(backdrop->enabled());
    EXPECT_EQ(first->passes().size(), 6u);
    EXPECT_TRUE(Draws(first->contents(), kBack + "left"));
    EXPECT_FALSE(Draws(first->contents(), kFront + "/frame"));
    EXPECT_FALSE(Draws(first->contents(), kFront + "/blur"));
    {
        // Drawn as one blurred picture, the panel's own widgets over it.
        const engine::DrawList screen = driver.Draw();
        const engine::DrawCommand* picture = screen.FindByObject(kFront + "/blur");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->kind, engine::DrawCommand::Kind::Picture);
        EXPECT_EQ(picture->picture, first);
        EXPECT_TRUE(Draws(screen, kFront + "/frame"));
    }

    std::weak_ptr<engine::RenderTexture> gone = first;
    first.reset();
    front->SetActive(false);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(backdrop->renderTexture(), nullptr);
    front->SetActive(true);
    ASSERT_NE(backdrop->renderTexture(), nullptr);

    // Only cameras drawn before the owner: none is, so the picture is empty of widgets.
    auto* helper = driver.FindAny(kFront + "/blur")->GetComponent<ZelUIBlurHelper>();
    helper->OwnerCamera = CameraOn("UIRoot_uipkg/Camera");
    helper->UseAllCamerasCapture = false;
    front->SetActive(false);
    front->SetActive(true);
    ASSERT_NE(backdrop->renderTexture(), nullptr);
    EXPECT_FALSE(Draws(backdrop->renderTexture()->contents(), kBack + "left"));
    helper->UseAllCamerasCapture = true;
    front->SetActive(false);
    front->SetActive(true);
    EXPECT_TRUE(Draws(backdrop->renderTexture()->contents(), kBack + "left"));
}

// Without a texture widget the helper says so when made and at each showing, and shows nothing.
TEST_F(ZelUIBlurTest, AHelperWithoutItsWidgetLogsAndDoesNothing) {
    engine::LogCheck log;
    log.Expect("ZelUIBlurHelper: cannot find the UITexture on bare");
    engine::GameObject* bare =
        engine::GameObject::Create("bare", driver.FindAny("UIRoot_uipkg/Camera")->transform());
    bare->AddComponent<ZelUIBlurHelper>();  // made, then shown
    EXPECT_EQ(log.capture().Count(engine::LogLevel::Error), 2u);
    bare->SetActive(false);
    bare->SetActive(true);
    EXPECT_EQ(log.capture().Count(engine::LogLevel::Error), 3u);
    EXPECT_EQ(bare->GetComponent<engine::UITexture>(), nullptr);
}
