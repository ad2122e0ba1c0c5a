// A sample panel made of the UI kit's sprites and item icons, drawn in an offscreen SDL window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTree.h"
#include "engine/io/Resources.h"
#include "tests/engine/backend/SdlViewTest.h"

namespace engine {
namespace {

using UiKitPanelTest = SdlViewTest;

TEST_F(UiKitPanelTest, SampleStoragePanelDrawsTheKitWithoutErrorsAndSavesAScreenshot) {
    const std::filesystem::path shot = "/tmp/art-panel.png";
    // Without this, a picture left by an earlier run would satisfy the exists check at the end.
    std::filesystem::remove(shot);
    // Capturing starts before the window and the panel are made, so errors logged while building
    // them count too.
    LogCapture log;
    auto sdl = ShootingWindow(shot.string(), 2);
    ASSERT_NE(sdl, nullptr);

    const std::string layout = std::string(SHELTER_TEST_DATA) + "/art/UiKitPanel.json";
    std::ifstream in(layout);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that cannot be opened reads as empty text; if no object comes out of it, the failure
    // prints the path.
    ASSERT_FALSE(ObjectTree::BuildSceneText(text, layout).empty()) << layout;
    Engine::Instance().Step(1.0 / 32.0);

    // The surface belongs to this test and is freed after the last pixel is read. The checks in
    // between are EXPECTs, which do not return early; an ASSERT there would leak it.
    SDL_Surface* s = sdl->renderer().ReadPixels();
    ASSERT_NE(s, nullptr);
    struct Expected {
        const char* what;
        int x, y;
        int r, g, b;
    };
    // Screen pixels (origin top left) of pieces whose colour the palette fixes.
    const Expected cases[] = {
        {"panel rim, left edge (steel0)", 247, 370, 0x45, 0x4b, 0x55},
        {"panel window (night1)", 690, 470, 0x24, 0x2a, 0x3d},
        {"button face (lamp1)", 400, 595, 0xf0, 0xb6, 0x3c},
        {"disabled button face (steel1)", 780, 595, 0x6f, 0x7a, 0x86},
        {"purple quality rim (q4)", 293, 234, 0xc4, 0x6a, 0xf0},
        {"outside the panel (clear colour)", 20, 20, 26, 29, 43},
    };
    for (const Expected& c : cases) {
        const SDL_Color p = Pixel(s, c.x, c.y);
        // Each channel may be off by 8: the rim's red, 0x45 or 69, passes from 61 to 77.
        EXPECT_NEAR(p.r, c.r, 8) << c.what;
        EXPECT_NEAR(p.g, c.g, 8) << c.what;
        EXPECT_NEAR(p.b, c.b, 8) << c.what;
    }
    // The item icon over its quality frame: the katana's steel blade adds light pixels.
    int light = 0;
    // The box is 68 by 68 pixels. The purple rim inside it does not count as light, because its
    // green of 0x6a, or 106, is below 150.
    for (int y = 200; y < 268; ++y)
        for (int x = 290; x < 358; ++x) {
            const SDL_Color p = Pixel(s, x, y);
            if (p.r > 150 && p.g > 150 && p.b > 150) ++light;
        }
    SDL_FreeSurface(s);
    EXPECT_GT(light, 60);

    // The screenshot is looked for after this second frame, not after the first.
    Engine::Instance().Step(1.0 / 32.0);
    EXPECT_TRUE(sdl->screenshotWritten());
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // The engine instance is shared by the whole process, so the window is detached before another
    // test uses it.
    Engine::Instance().SetBackend(nullptr);
}

}  // namespace
}  // namespace engine
