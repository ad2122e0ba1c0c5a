/*
 * Picks each language through the settings screen, saves a PNG of the title and reads it back as
 * pixels. For one screen size, three launches fill an array of shots, which is then compared pair
 * by pair. A failed ASSERT leaves the whole test, so the comparison runs only on three loaded
 * shots of the right size.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/io/Settings.h"
#include "engine/testing/TestDriver.h"
#include "tables/Language.h"
#include "tests/e2e/GameFixture.h"
#include "tests/e2e/ShotPixels.h"

namespace {

const std::string kTitle = "UIRoot_uipkg/Camera/UIParent/LoginUI/";
const std::string kSettings = "UIRoot_uipkg/Camera/UIParent/GameSetUI/";

struct Size {
    int width;
    int height;
};
constexpr std::array<Size, 2> kSizes = {
    {{engine::TestDriver::kScreenWidth, engine::TestDriver::kScreenHeight}, {1024, 768}}};

// Only the prefix goes through ShotFile; the rest is appended to the path it returns, so "title-2"
// at 1024 by 768 ends in "e2e-title-2-1024x768.png".
std::string ShotPath(const std::string& what, Size size) {
    return ShotFile("e2e-") + what + "-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
}

}  // namespace

// The title drawn by the offscreen window in each language chosen in the settings, at two screen sizes.
class TitlePictureTest : public GameFixture {
protected:
    // Language::Type is static and outlives the fixture; resetting it here also covers a test that
    // an ASSERT cut short.
    void TearDown() override {
        Language::Type = 1;
        GameFixture::TearDown();
    }
};

// Every shot has colour in each quarter; the three languages' shots differ from one another.
TEST_F(TitlePictureTest, TheTitleInEachLanguageIsDrawnAndDiffers) {
    for (const Size size : kSizes) {
        std::array<ShotPixels, 3> shots;
        for (int language = 1; language <= 3; ++language) {
            SCOPED_TRACE("language " + std::to_string(language) + " at " + std::to_string(size.width));
            Language::Type = 1;
            engine::Settings::DeleteKey(Language::LanguageTag);  // each start in simplified Chinese
            ASSERT_TRUE(LaunchAsShipped(size.width, size.height));
            ASSERT_TRUE(driver().RunUntilShown(kTitle + "Grid/new", 400));
            ASSERT_TRUE(driver().Tap(kTitle + "AnchorTR/setting"));
            ASSERT_TRUE(driver().RunUntilShown(kSettings + "setting/3", 20));
            driver().RunFor(0.5);
            // Each press moves one language on from 1: language 1 needs none, language 3 needs
            // two.
            for (int press = 1; press < language; ++press) ASSERT_TRUE(driver().Tap(kSettings + "setting/3"));
            ASSERT_TRUE(driver().Tap(kSettings + "setting/close"));
            ASSERT_TRUE(driver().WaitFor(
                "the settings close", [&] { return driver().Find(kSettings + "bg") == nullptr; }, 40));
            driver().RunFor(1.0);
            ASSERT_EQ(Language::Type, language);
            const std::string path = ShotPath("title-" + std::to_string(language), size);
            ASSERT_TRUE(driver().Screenshot(path));
            ShotPixels shot = ShotPixels::Load(path);
            ASSERT_EQ(shot.width(), size.width) << path;
            ASSERT_EQ(shot.height(), size.height) << path;
            EXPECT_TRUE(shot.Filled()) << path;
            shots[language - 1] = std::move(shot);
        }
        // Compares the pairs (0,1), (0,2) and (1,2). Differing returns the whole area when sizes
        // differ, so without the size checks above mismatched shots would pass here.
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b)
                EXPECT_GT(shots[a].Differing(shots[b]), 300u)
                    << "languages " << a + 1 << " and " << b + 1 << " at " << size.width;
    }
}
