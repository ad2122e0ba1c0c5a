#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/GlobalScripts.h"
#include "engine/core/DefaultRandom.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/testing/TempFolder.h"
#include "scene/GameCamera.h"
#include "scene/HouseManager.h"
#include "tests/scene/SceneFixture.h"
#include "world/GameData.h"

namespace {

// A furnished four-floor shelter as the player sees it.
void Furnish() {
    for (int f = 2; f <= 4; ++f) GameData::Instance().AddNewFloor();
    const int types[][2] = {{11, 3}, {12, 6}, {20, 1}, {21, 2}, {22, 4}, {23, 5}, {30, 2}, {31, 3}};
    for (const auto& t : types) GameData::Instance().GetHouseData(t[0])->HouseType = t[1];
}

}  // namespace

class ShelterPictureTest : public SceneTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The draw list reaches the offscreen window; where SHELTER_SHOTS names a folder the pictures stay there.
TEST_P(ShelterPictureTest, AFurnishedShelterRendersAtTheScreenSize) {
    const auto [w, h] = GetParam();
    engine::Screen::SetSize(w, h);
    engine::DefaultRandom varied;  // walls, floors and empty rooms drawn as in a real run
    varied.Seed(12);
    engine::Random::SetSource(&varied);
    GlobalScripts::SetScreenWidth(0);
    Furnish();
    BuildShelter();
    Frame(3);
    // Zoomed out as far as the pinch goes, over the middle of the shelter.
    GameCamera::Instance->GetCamera()->orthographicSize = w * 3 == h * 4 ? 0.8f : 1.0f;
    Look({790, 360, 0});
    Frame(2);
    engine::TempFolder folder;
    const char* keep = std::getenv("SHELTER_SHOTS");
    const std::filesystem::path dir = keep ? std::filesystem::path(keep) : folder.path();
    const std::string name = "shelter-" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    ASSERT_TRUE(driver.Screenshot((dir / name).string()));
    EXPECT_GT(std::filesystem::file_size(dir / name), 20000u) << "a near-empty picture";
    engine::Random::SetSource(&random);
    engine::Screen::SetSize(engine::TestDriver::kScreenWidth, engine::TestDriver::kScreenHeight);
}

INSTANTIATE_TEST_SUITE_P(Screens, ShelterPictureTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}));
