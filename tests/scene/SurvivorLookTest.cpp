/*
 * Builds a shelter scene with eight differently dressed survivors, takes screenshots of it and
 * judges them by how many distinct colours they contain. The fixture fills the hero records first,
 * then lets HeroManager create the heroes from them and lines them up before the camera. The test
 * then changes screen size and camera zoom between pictures. No reference image is compared, so
 * the check shows that varied pixels were drawn, not that they look right.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "scene/HeroManager.h"
#include "tests/scene/ShelterFixture.h"
#include "world/GameData.h"
#include "world/HeroData.h"

namespace {

// A line of survivors in the shelter's light, dressed from varied records, photographed.
class SurvivorLookTest : public ShelterFixture {
protected:
    // Order matters: the records and their equipment are complete before CreateHeros, and the
    // heroes are positioned only after UntilBuilt.
    void SetUp() override {
        ShelterFixture::SetUp();
        driver.BootJson(R"({"objects": [
          {"name": "Camera", "position": [0, 40, -10],
           "components": [{"type": "Camera", "orthographicSize": 360, "backgroundColor": [0.10, 0.11, 0.17, 1]}]},
          {"name": "floor", "position": [0, -132, 0], "scale": [60000, 900, 1],
           "components": [{"type": "SpriteRenderer", "atlas": "engine_samples/sample_atlas", "sprite": "white",
                           "color": [0.2, 0.24, 0.34, 1], "sortingOrder": 1}]}
        ]})");
        HeroManager::Instance().Init();
        // Parallel arrays of item ids, one column per survivor. 0 means an empty slot: it is
        // stored in the record but not added as an item.
        const int helmets[] = {0, 7, 0, 1, 36, 0, 60, 13};
        const int weapons[] = {20, 0, 8, 25, 11, 0, 21, 23};
        for (int k = 0; k < 8; ++k) {
            auto d = AddSurvivor(5 + k);
            // Different steps and moduli keep neighbours from sharing a look while bounding the
            // index. For k = 7 hair is 35 % 28 = 7 and armour 52 % 28 = 24.
            d->HairIndex = (k * 5) % 28;
            d->ArmorIndex = (k * 7 + 3) % 28;
            d->EyesIndex = (k * 3) % 25;
            d->MouseIndex = (k * 4 + 1) % 15;
            d->EyebrowsIndex = (k * 5 + 2) % 13;
            d->HeadIndex = (k * 2 + 1) % 6;
            d->HairColorIndex = k % 10;
            for (int item : {helmets[k], weapons[k]})
                if (item > 0) GameData::Instance().AddEquipItem(item);
            d->EquipID1 = helmets[k];
            d->EquipID2 = weapons[k];
        }
        BuildShelter();
        HeroManager::Instance().BUpdate = false;
        HeroManager::Instance().CreateHeros();
        UntilBuilt();
        int k = 0;
        for (auto& hero : HeroManager::Instance().HeroList) {
            // Spreads the line evenly around x = 0: k = 0 stands at -455 and k = 7 at -455 + 910 =
            // 455. Survivors 1, 4 and 7 face left, so both directions are in the picture.
            hero->SetPosition({-455.0f + 130.0f * static_cast<float>(k), -120, 0});
            if (k % 3 == 1) hero->SetLeft();
            ++k;
        }
        Frames(20);
    }
    void TearDown() override {
        // The test leaves the screen at its last size, so the driver's own size is put back before
        // the base fixture is torn down.
        engine::Screen::SetSize(engine::TestDriver::kScreenWidth, engine::TestDriver::kScreenHeight);
        ShelterFixture::TearDown();
    }
    // Distinct colours in the picture's band where the survivors stand.
    static size_t Colours(const std::string& path, int top, int bottom) {
        SDL_Surface* png = IMG_Load(path.c_str());
        // An unreadable picture counts as zero colours, which fails the caller's threshold.
        if (png == nullptr) return 0;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
        std::set<Uint32> seen;
        // Samples every second pixel in both directions. The caller must keep the band inside the
        // picture: for 720 lines it is 320 to 560.
        for (int y = top; y < bottom; y += 2)
            for (int x = 0; x < rgba->w; x += 2)
                seen.insert(static_cast<const Uint32*>(rgba->pixels)[y * rgba->w + x]);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(png);
        return seen.size();
    }
};

}  // namespace

TEST_F(SurvivorLookTest, DressedSurvivorsAtBothScreenShapes) {
    const struct {
        int w, h;
        const char* file;
    } shots[] = {{1280, 720, "/tmp/scenehero-survivors-1280x720.png"}, {1024, 768, "/tmp/scenehero-survivors-1024x768.png"}};
    for (const auto& s : shots) {
        engine::Screen::SetSize(s.w, s.h);
        Frames(1);
        ASSERT_TRUE(driver.Screenshot(s.file));
        // Faces, hair tints, outfits and gear: far more than the backdrop's two colours.
        EXPECT_GT(Colours(s.file, s.h / 2 - 40, s.h / 2 + 200), 200u) << s.file;
    }
    // Zoomed in on the middle four.
    driver.Find("Camera")->GetComponent<engine::Camera>()->orthographicSize = 120;
    // This picture keeps the 1024x768 size of the last shot. It is only required to be written;
    // its colours are not counted.
    driver.Find("Camera")->transform()->SetLocalPosition({0, -70, -10});
    Frames(1);
    ASSERT_TRUE(driver.Screenshot("/tmp/scenehero-survivors-closeup.png"));
    EXPECT_TRUE(log.Clean());
}
