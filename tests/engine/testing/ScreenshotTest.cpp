/*
 * Renders a sample layout to a PNG through the driver and reads the file back to check its size
 * and colours, then checks two ways in which a screenshot is refused. The content root and SDL's
 * video subsystem are state of the whole process, so each is put back after use.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/io/Resources.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestDriver.h"

namespace engine {
namespace {

class ScreenshotTest : public ::testing::Test {
protected:
    // Done in the destructor so that it also happens when an ASSERT leaves the test early.
    ~ScreenshotTest() override { Resources::SetContentRoot({}); }
    static SDL_Color Pixel(SDL_Surface* s, int x, int y) {
        Uint32 value = 0;
        // Rows are pitch bytes apart, which can be more than width times pixel size, so the row
        // offset must use pitch.
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
        // Copying just the pixel's own bytes works for 3-byte formats too, where reading a whole
        // Uint32 would run into the next pixel.
        SDL_memcpy(&value, p, s->format->BytesPerPixel);
        SDL_Color c{};
        SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    TestDriver driver;
    TempFolder folder;
};

TEST_F(ScreenshotTest, TheSampleLayoutIsWrittenAsAPngOfWhatTheWindowWouldShow) {
    Resources::SetContentRoot(SHELTER_CONTENT_DIR);
    auto layout = Resources::LoadText("engine_samples/sample_layout.json");
    ASSERT_TRUE(layout.has_value());
    ASSERT_FALSE(driver.BootJson(*layout, "sample layout").empty());
    driver.Step();
    const std::filesystem::path shot = folder.path() / "sample.png";
    ASSERT_TRUE(driver.Screenshot(shot.string()));

    SDL_Surface* png = IMG_Load(shot.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, TestDriver::kScreenWidth);
    EXPECT_EQ(png->h, TestDriver::kScreenHeight);
    std::set<Uint32> colours;
    // Every eighth pixel in both directions is enough to tell a drawn picture from a blank one.
    for (int y = 0; y < png->h; y += 8) {
        for (int x = 0; x < png->w; x += 8) {
            SDL_Color c = Pixel(png, x, y);
            // Red, green and blue are packed into one number so the set counts distinct colours;
            // alpha is left out.
            colours.insert(static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b);
        }
    }
    // The button's green sprite and the clear colour outside the panel.
    SDL_Color button = Pixel(png, 530, 340);
    SDL_Color outside = Pixel(png, 10, 10);
    SDL_FreeSurface(png);
    EXPECT_GT(colours.size(), 10u);
    EXPECT_NEAR(button.g, 200, 3);
    EXPECT_NEAR(outside.r, 26, 2);
}

TEST_F(ScreenshotTest, AnUnwritablePathOrAnOpenWindowFailsSayingSo) {
    driver.Step();
    ::testing::AssertionResult result =
        driver.Screenshot((folder.path() / "no/such/folder/shot.png").string());
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("not written"), std::string::npos) << result.message();
    // The hint has to come before video starts, as SDL picks its driver then. The offscreen driver
    // needs no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    result = driver.Screenshot((folder.path() / "shot.png").string());
    EXPECT_TRUE(SDL_WasInit(SDL_INIT_VIDEO) != 0);  // left running for its owner
    // Balances the SDL_InitSubSystem above, before the remaining checks, so video is not left
    // running for later tests.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("an SDL window is open already"), std::string::npos)
        << result.message();
}

}  // namespace
}  // namespace engine
