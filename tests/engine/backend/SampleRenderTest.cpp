/*
 * Loads the sample scenes and checks what a frame of them gives, as a list of draw commands and as
 * pixels. The headless backend exposes the list without a window, so names, order and rectangles
 * are checked there; the SDL window adds colours read back from its surface, the screenshot and
 * the count of frames really drawn. Each test sets a backend, loads a scene and steps the engine
 * before it looks at results. The engine is one shared instance that is given a plain pointer to
 * the backend, so the window tests detach theirs before it is destroyed.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TempFolder.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/ViewModule.h"
#include "tests/engine/backend/SdlViewTest.h"

namespace engine {
namespace {

// The sample layout and sprite scene of the content folder, drawn headless and in an offscreen
// SDL window.
class SampleRenderTest : public SdlViewTest {
protected:
    // The assertions end this helper only, not the test that called it; a failed load is reported
    // with the path, and the caller goes on.
    void Load(const char* path) {
        auto text = Resources::LoadText(path);
        ASSERT_TRUE(text.has_value()) << path;
        ASSERT_FALSE(ObjectTree::BuildSceneText(*text, path).empty());
    }
    // A frame lasts 1/32 s, which a double holds exactly, so times add up without rounding: 16
    // frames are half a second.
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) Engine::Instance().Step(1.0 / 32.0);
    }
};

TEST_F(SampleRenderTest, LayoutDrawsSlicedPanelTextButtonAndFilledBar) {
    HeadlessBackend headless(1280, 720);
    Engine::Instance().SetBackend(&headless);
    Load("engine_samples/sample_layout.json");
    Step(1);
    const DrawList& list = headless.drawList();
    int bgPieces = 0;
    for (const DrawCommand& c : list.commands) {
        if (c.object == "UIRoot_uipkg/Camera/SamplePanel/bg") ++bgPieces;
    }
    // A sliced sprite is drawn as a 3 x 3 grid of pieces, each a command under the same object
    // name.
    EXPECT_EQ(bgPieces, 9);
    EXPECT_FALSE(list.FindText("避难所").empty());
    auto shelter = list.FindText("Shelter");
    ASSERT_FALSE(shelter.empty());
    EXPECT_EQ(shelter.back()->color, Color(1.0f, 0.8f, 0.0f, 1.0f));
    const DrawCommand* fg = list.FindByObject("UIRoot_uipkg/Camera/SamplePanel/ProgressBar/Foreground");
    ASSERT_NE(fg, nullptr);
    EXPECT_FLOAT_EQ(fg->rect.w, 300.0f);
    EXPECT_FLOAT_EQ(fg->rect.x, 390.0f);
    GameObject* bar = GameObject::Find("UIRoot_uipkg/Camera/SamplePanel/ProgressBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetComponent<UIProgressBar>()->value(), 0.6f);
}

TEST_F(SampleRenderTest, SdlWindowDrawsTheSameListAndTheWidgetPixels) {
    HeadlessBackend headless(1280, 720);
    Engine::Instance().SetBackend(&headless);
    Load("engine_samples/sample_layout.json");
    Step(1);
    // A copy, kept for comparison with the window's own list after the backend changes.
    DrawList expected = headless.drawList();

    TempFolder dir;  // other test runs on the machine write screenshots too
    std::filesystem::path shot = dir.path() / "shelter_sample_layout.png";
    // The window becomes the engine's backend in this call, as the next Step already draws into
    // it. The 2 is the frame at which the screenshot is taken. The layout loaded before stays in
    // place and is drawn again by the new backend.
    auto sdl = ShootingWindow(shot.string(), 2);
    ASSERT_NE(sdl, nullptr);
    Step(1);
    const DrawList& drawn = sdl->drawList();
    // Must stop the test on a mismatch: the loop indexes both lists by the same i.
    ASSERT_EQ(drawn.commands.size(), expected.commands.size());
    for (size_t i = 0; i < drawn.commands.size(); ++i) {
        // Compared index by index, so the drawing order has to agree as well as the contents.
        EXPECT_EQ(drawn.commands[i].object, expected.commands[i].object) << i;
        EXPECT_FLOAT_EQ(drawn.commands[i].rect.x, expected.commands[i].rect.x) << i;
        EXPECT_FLOAT_EQ(drawn.commands[i].rect.w, expected.commands[i].rect.w) << i;
    }

    // The surface belongs to the caller and is freed below once the pixels have been sampled.
    SDL_Surface* s = sdl->renderer().ReadPixels();
    ASSERT_NE(s, nullptr);
    // The button's left part: the atlas's green "bar" sprite.
    SDL_Color button = Pixel(s, 530, 340);
    EXPECT_NEAR(button.r, 60, 3);
    EXPECT_NEAR(button.g, 200, 3);
    EXPECT_NEAR(button.b, 90, 3);
    // The panel's middle (sliced centre) and the clear colour outside the panel.
    SDL_Color middle = Pixel(s, 800, 520);
    EXPECT_NEAR(middle.b, 110, 3);
    SDL_Color outside = Pixel(s, 10, 10);
    EXPECT_NEAR(outside.r, 26, 2);
    // The button label: white text over the green.
    int white = 0;
    // A region of 40 rows by 150 columns, 6000 pixels. Asking for more than 220 in all three
    // channels leaves out the button's green, whose red is about 60.
    for (int y = 320; y < 360; ++y) {
        for (int x = 565; x < 715; ++x) {
            SDL_Color c = Pixel(s, x, y);
            if (c.r > 220 && c.g > 220 && c.b > 220) ++white;
        }
    }
    SDL_FreeSurface(s);
    EXPECT_GT(white, 100);

    Step(1);  // second frame: the screenshot, then the engine is asked to stop
    EXPECT_TRUE(sdl->screenshotWritten());
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(Engine::Instance().quitRequested());
    // The window is a local and dies with the test body, before TearDown runs, so the engine has
    // to let go of it here.
    Engine::Instance().SetBackend(nullptr);
}

TEST_F(SampleRenderTest, SpriteSceneOrdersByLayerAndAnimatesFrames) {
    HeadlessBackend headless(1280, 720);
    Engine::Instance().SetBackend(&headless);
    Load("engine_samples/sprite_scene.json");
    Step(1);
    const DrawList& list = headless.drawList();
    EXPECT_EQ(list.clear, Color(0.5f, 0.5f, 0.5f, 1.0f));
    // Three sprites and eight lines at least; the assertion also guards the indexing of the first
    // three commands.
    ASSERT_GE(list.commands.size(), 3u + 8u);
    EXPECT_EQ(list.commands[0].object, "ground");
    EXPECT_EQ(list.commands[1].object, "picture");
    EXPECT_EQ(list.commands[2].object, "walker");
    int lines = 0;
    for (const DrawCommand& c : list.commands) lines += c.kind == DrawCommand::Kind::Line ? 1 : 0;
    EXPECT_EQ(lines, 8);
    // 720 px for 7.2 units: the 16 px sprite at scale 8 is 1.28 units = 128 px.
    const DrawCommand* walker = list.FindByObject("walker");
    EXPECT_FLOAT_EQ(walker->rect.w, 128.0f);
    GameObject* go = GameObject::Find("walker");
    auto* animator = go->GetComponent<Animator>();
    auto* renderer = go->GetComponent<SpriteRenderer>();
    // One frame is about 0.03 s, still inside the first picture's 0.1 s.
    EXPECT_EQ(renderer->spriteName, "walk0");
    Step(4);  // 5/32 s into a 0.4 s loop of 4 frames
    // 5/32 s is about 0.156 s, in the second 0.1 s step; as a share of the 0.4 s loop it is about
    // 0.39.
    EXPECT_EQ(renderer->spriteName, "walk1");
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.3f);
    // 21 frames in all, about 0.656 s or 1.64 loops: the normalized time is not wrapped back at 1.
    Step(16);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);  // keeps growing
    animator->SetBool("Idle", true);
    // No Step lies between: the new state has to be visible as soon as the parameter is set.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(SampleRenderTest, SpriteSceneInTheWindowShowsGroundWalkerAndScreenshot) {
    TempFolder dir;  // other test runs on the machine write screenshots too
    std::filesystem::path shot = dir.path() / "shelter_sprite_scene.png";
    auto sdl = ShootingWindow(shot.string(), 3);
    ASSERT_NE(sdl, nullptr);
    Load("engine_samples/sprite_scene.json");
    Engine::Instance().Run(10);  // stops at the screenshot
    // The window was set to shoot at frame 3, and the quit request that follows ends the run
    // there.
    EXPECT_EQ(sdl->frames(), 3);
    ASSERT_TRUE(std::filesystem::exists(shot));
    SDL_Surface* s = sdl->renderer().ReadPixels();
    ASSERT_NE(s, nullptr);
    SDL_Color ground = Pixel(s, 100, 680);  // the brown ground strip
    EXPECT_NEAR(ground.r, 77, 3);
    EXPECT_NEAR(ground.g, 64, 3);
    SDL_Color sky = Pixel(s, 100, 40);  // the camera's grey
    // A clear colour of 0.5 is 127.5 of 255.
    EXPECT_NEAR(sky.r, 128, 2);
    SDL_FreeSurface(s);
    Engine::Instance().SetBackend(nullptr);
}

TEST_F(SampleRenderTest, WindowDrawsAFrameOnlyWhenItsDrawListChanged) {
    // Made directly, without a screenshot, so no quit request comes in and the test must attach
    // the backend itself.
    SdlBackend::Options options;
    options.hidden = true;
    options.audio = false;
    auto sdl = SdlBackend::Create(options);
    ASSERT_NE(sdl, nullptr);
    Engine::Instance().SetBackend(sdl.get());
    Load("engine_samples/sprite_scene.json");
    GameObject* walker = GameObject::Find("walker");
    ASSERT_NE(walker, nullptr);
    // A walking sprite would change the draw list by itself and spoil the counts below.
    walker->GetComponent<Animator>()->SetBool("Idle", true);  // the walk stops: nothing moves
    Step(1);
    EXPECT_EQ(sdl->framesDrawn(), 1);
    Step(5);
    // frames() counts every step, 1 + 5, while framesDrawn() counts only those whose list differed
    // from the one shown.
    EXPECT_EQ(sdl->frames(), 6);
    EXPECT_EQ(sdl->framesDrawn(), 1);
    // Moves the walker's rectangle, which is enough to make the list differ once; the three steps
    // at the end add no further drawing.
    walker->transform()->SetPosition(Vector3(1, 0, 0));
    Step(1);
    EXPECT_EQ(sdl->framesDrawn(), 2);
    SDL_Surface* s = sdl->renderer().ReadPixels();
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(Pixel(s, 100, 40).r, 128, 2);  // the skipped frames left the picture in place
    SDL_FreeSurface(s);
    Step(3);
    EXPECT_EQ(sdl->framesDrawn(), 2);
    Engine::Instance().SetBackend(nullptr);
}

}  // namespace
}  // namespace engine
