/*
 * Brings the game from launch to a live first day with the intro dismissed, then offers helpers
 * that act on that running scene. SetUp is a strict sequence in which each wait must succeed
 * before the next step, and a failed assertion ends it there. The helpers share the driver and the
 * singletons that the launch filled, so they depend on SetUp having finished.
 */
#include "tests/e2e/ShelterActorFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/UITexture.h"
#include "flow/GameRun.h"
#include "flow/LogicMainScene.h"
#include "scene/GameCamera.h"
#include "scene/Hero.h"
#include "scene/HeroManager.h"
#include "tables/Language.h"
#include "ui/LoginUI.h"
#include "ui/PopWordUI.h"
#include "world/GameData.h"

void ShelterActorFixture::SetUp() {
    GameFixture::SetUp();
    // Seeding comes before the launch so that draws made during startup already follow the fixed
    // sequence.
    engine::Random::Seed(4242u);
    ASSERT_TRUE(LaunchAsShipped(screenWidth_, screenHeight_));
    ASSERT_TRUE(driver().RunUntil([] { return LogicMainScene::MainScene() != nullptr; }, 400));
    main_ = LogicMainScene::MainScene();
    ASSERT_TRUE(driver().RunUntilShown("UIRoot_uipkg/Camera/UIParent/LoginUI/Grid/new", 400));
    Language::Type = 1;
    ChooseNewGame(1, 1);
    PopWordUI::Instance().Open();
    LoginUI::Instance().CloseUI();
    main_->StartGame(1);
    ASSERT_TRUE(GameRun::Instance().Live());
    // Day one opens with the intro over the shelter.
    const std::string intro = "UIRoot_uipkg/Camera/UIParent/StartGameUI/next";
    ASSERT_TRUE(driver().RunUntilShown(intro, 80));
    driver().Step(48);
    ASSERT_TRUE(driver().Tap(intro));
    ASSERT_TRUE(driver().WaitFor(
        "the intro closes", [&] { return engine::GameObject::Find(intro) == nullptr; }, 60));
    ASSERT_TRUE(driver().RunUntilShown(std::string(kHud) + "AnchorT/Label", 40));
    ASSERT_TRUE(WaitForActors());
    driver().Step(2);
    HeroManager::Instance().BUpdate = false;
}

// Matches by transform identity, then moves the hero to x = -180 as a side effect. With no match
// it records a non-fatal failure and returns the front hero, so the roster must not be empty.
Hero& ShelterActorFixture::FirstActor() {
    engine::GameObject* model = driver().FindAny(kSurvivorModel);
    HeroManager& roster = HeroManager::Instance();
    for (const auto& h : roster.HeroList) {
        if (model != nullptr && h->ModelTrans() == model->transform()) {
            h->SetPosition({-180, 0, 0});
            return *h;
        }
    }
    ADD_FAILURE() << "no actor owns " << kSurvivorModel;
    return *roster.HeroList.front();
}

::testing::AssertionResult ShelterActorFixture::TapSurvivor(int holdFrames) {
    // Called for its repositioning; the returned hero is ignored.
    FirstActor();
    engine::Camera* camera = GameCamera::Instance ? GameCamera::Instance->GetCamera() : nullptr;
    if (camera == nullptr) return ::testing::AssertionFailure() << "no game camera";
    return driver().TapObject(kSurvivorModel, camera, holdFrames);
}

std::string ShelterActorFixture::TextureOf(const std::string& path) {
    engine::GameObject* go = driver().FindAny(path);
    auto* tex = go != nullptr ? go->GetComponent<engine::UITexture>() : nullptr;
    return tex != nullptr ? tex->texture : std::string();
}

void ShelterActorFixture::AddPiece(int id) {
    // A failed assertion leaves only this helper, so the calling test carries on.
    ASSERT_TRUE(GameData::Instance().AddEquipItem(id));
}

bool ShelterActorFixture::Expected(const std::string& message) const {
    // Searching back from index 0 makes this a prefix test: "dangelvalue=5" passes, "x
    // dangelvalue=5" falls through to the substring list.
    if (message.rfind("dangelvalue=", 0) == 0) return true;
    for (const auto& part : allowed_)
        if (message.find(part) != std::string::npos) return true;
    return false;
}
