/*
 * Puts a trimmed game scene under test and replaces the screens, the walkers and the random source
 * with objects the test can read or script. SetUp boots the scene, waits for the tables, starts a
 * new run and prepares HouseManager; the tests then build the shelter and advance it through
 * Frame. The managers are shared by all tests in the process, so TearDown empties them and removes
 * the pointers to the fixture's own members.
 */
#include "tests/scene/SceneFixture.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/AssetManager.h"
#include "core/AudioTools.h"
#include "core/GlobalScripts.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "scene/Dianti.h"
#include "scene/GameCamera.h"
#include "scene/HouseManager.h"
#include "scene/SceneModule.h"
#include "tables/DataManager.h"
#include "world/GameData.h"

namespace {

// A file that is missing or malformed makes the parser throw, which ends the test with that error.
nlohmann::json ReadScene(const std::string& name) {
    std::ifstream in(engine::Resources::contentRoot() / "scenes" / (name + ".json"));
    return nlohmann::json::parse(in);
}

// The shipped UI root and the main scene's camera and map, without the components of other layers.
std::string SceneJson() {
    nlohmann::json scene = {{"objects", nlohmann::json::array()}};
    nlohmann::json start = ReadScene("StartScene");
    nlohmann::json main = ReadScene("MainScene");
    for (auto& o : start["objects"]) {
        if (o["name"] != "UIRoot_uipkg") continue;
        // The root keeps its children but only the UIRoot component, so the scene names no
        // component type from the layers left out here.
        o["components"] = nlohmann::json::array({{{"type", "UIRoot"}}});
        scene["objects"].push_back(o);
    }
    for (auto& o : main["objects"]) {
        if (o["name"] == "CameraRoot" || o["name"] == "MapRoot_uipkg" || o["name"] == "AudioTools")
            scene["objects"].push_back(o);
    }
    return scene.dump();
}

}  // namespace

// Searched on each call and not stored, so the answer belongs to the scene now loaded; null when
// the node is absent.
engine::Transform* RecordingScreens::GetActionParent() {
    engine::GameObject* go = engine::GameObject::Find("UIRoot_uipkg/Camera/action");
    return go ? go->transform() : nullptr;
}

void RecordingScreens::MessageBoxUIOpenMassageConfim(const std::string& text,
                                                     std::function<void(bool)> back) {
    calls.push_back("MessageBoxUI.OpenMassageConfim " + text);
    // Stored and not called: the test decides when and how the box is answered. A later box
    // replaces the callback.
    confirm = std::move(back);
}

void RecordingScreens::PopWordUIPop(const std::string& info, PopColor color) {
    calls.push_back("PopWordUI.Pop " + info + (color == PopColor::Red ? " red" : ""));
}

// Walkers more than 5 above or below are skipped; for the rest height still counts in the
// distance. One at (3, 4, 0) is 5 away from the origin, while one at height 6 is ignored. With
// nobody in range the answer stays 100000.
float StandingWalkers::GetHeorMinDistance(engine::Vector3 pos) {
    float best = 100000.0f;
    for (engine::Vector3 p : standing) {
        if (std::fabs(p.y - pos.y) > 5) continue;
        best = std::min(best, std::hypot(p.x - pos.x, p.y - pos.y, p.z - pos.z));
    }
    return best;
}

// The x is cut to a whole number to keep the text simple, so 12.9 is noted as 12. The idle time is
// not recorded.
void StandingWalkers::ShowReturner(int heroId, engine::Vector3 pos, float) {
    calls.push_back("ShowReturner " + std::to_string(heroId) + " at " +
                    std::to_string(static_cast<int>(pos.x)));
}

void SceneTest::SetUp() {
    engine::Random::SetSource(&random);
    // Component types are registered before the scene is booted, because the scene's JSON refers
    // to them by name.
    SceneModule::RegisterComponents();
    engine::ComponentRegistry::Instance().Register<AudioTools>("AudioTools");
    driver.BootJson(SceneJson(), "scene test");
    GlobalScripts::Instance().Reset();
    HouseScreens::Set(&screens);
    ShelterWalkers::Set(&walkers);
    int loaded = 0;
    DataManager::Instance().LoadAllData([&](const std::any&) { ++loaded; });
    // The tables arrive through a callback, so frames are stepped until it has run, ten at most.
    for (int i = 0; i < 10 && loaded == 0; ++i) Frame();
    ASSERT_EQ(loaded, 1) << "the shipped tables did not load";
    GameData::Instance().Clear();
    GameData::Instance().InitHouse();
    engine::GameObject* house = driver.Find("MapRoot_uipkg/house");
    ASSERT_NE(house, nullptr) << "the main scene has no shelter node";
    // Beside the shelter node, in the same frame: Clean empties the node.
    lookTarget = engine::GameObject::Create("lookTarget", house->transform()->parent());
    HouseManager::Instance().Init();
}

void SceneTest::TearDown() {
    HouseManager::Instance().Clean();
    // Steps once while the screens and walkers are still installed, so that whatever runs after
    // Clean can still reach them.
    Frame();
    HouseScreens::Set(nullptr);
    ShelterWalkers::Set(nullptr);
    engine::Random::SetSource(nullptr);
    GameData::Instance().Clear();
    // Checked last, so lines logged during the teardown count as well.
    EXPECT_TRUE(log.Clean());
}

void SceneTest::Frame(int frames) {
    for (int i = 0; i < frames; ++i) {
        driver.Step();
        // Deliveries come after the engine's frame and before the doors' step, so the doors see
        // views that arrived in this frame.
        AssetManager::Instance().Update();
        HouseManager::Instance().Update();  // as the main step does, once per frame
    }
}

// Rounds up to whole frames: 0.3 s is 9.6 frames and runs 10, so at least the requested time
// passes.
void SceneTest::RunSeconds(double seconds) {
    Frame(static_cast<int>(std::ceil(seconds * 32)));
}

void SceneTest::BuildShelter() {
    HouseManager::Instance().CreatHouse();
    Frame(3);
}

void SceneTest::Look(engine::Vector3 local) {
    lookTarget->transform()->SetLocalPosition(local);
    GameCamera* camera = GameCamera::Instance.get();
    ASSERT_NE(camera, nullptr);
    // The target is moved first, so the camera takes its new place; the frame after it lets the
    // views react.
    camera->SetTarget(lookTarget->transform(), true);
    Frame();
}
