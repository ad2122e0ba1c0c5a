/*
 * Runs the main scene from level load to play. Active loads the level and OnInit starts the data
 * load; until that ends, Update only advances the loading bar, and afterwards it handles clicks
 * and the running game. DataLoadBack opens the login and sets a timer that ends the loading phase,
 * while StartGame clears the old run and begins the next. Screens, camera and run logic are
 * reached through GameHooks, where a hook that is not set is skipped.
 */
#include "core/LogicMainScene.h"

#include <algorithm>

#include "core/AudioTools.h"
#include "core/GameEventMgr.h"
#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/GlobalFunction.h"
#include "core/GlobalVariable.h"
#include "core/TimerManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace {

constexpr const char* kHousePath = "MapRoot_uipkg/house";

}  // namespace

LogicMainScene* LogicMainScene::MainScene() {
    // The lookup happens once, and its result is kept for the life of the process, null included.
    // The first call must therefore come after GameManager has this scene.
    static LogicMainScene* cached =
        static_cast<LogicMainScene*>(GameManager::Instance().GetLogicScene(eLogicStep::Logic_Main));
    return cached;
}

void LogicMainScene::Active() {
    LoadScene("MainScene");
    bShowMain = false;
}

void LogicMainScene::OnInit() {
    isInit = true;
    bshowLoading = true;
    maxLoading = 0.6f;
    auto& hooks = GameHooks::Instance();
    // The loading flags are set first, so a callback that runs at once finds them ready. It
    // captures `this`, so the scene must outlive the load.
    if (hooks.LoadAllData) hooks.LoadAllData([this] { DataLoadBack(); });
    if (hooks.SetCameraBackground) {
        hooks.SetCameraBackground(128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f);
    }
}

void LogicMainScene::Update() {
    if (bshowLoading) {
        updateLoading();
        return;
    }
    CheckClick();
    if (GameHooks::Instance().UpdateRun) GameHooks::Instance().UpdateRun();
}

void LogicMainScene::updateLoading() {
    // The step is per update, not per second: 0.2 becomes 0.3, and the bar then holds at
    // maxLoading, which OnInit sets to 0.6 and StartGame raises to 1.
    loadingValue = std::min(loadingValue + 0.1f, maxLoading);
    GameEventMgr::Instance().ExecuteEvent(GlobalVariable::Event_LoadingProgressbar, loadingValue);
    if (loadingValue >= 1 && !bShowMain) {
        bshowLoading = false;
        bShowMain = true;
    }
}

void LogicMainScene::DataLoadBack() {
    if (engine::GameObject* house = engine::GameObject::Find(kHousePath)) {
        GlobalFunction::ClearChild(house->transform());
    }
    if (GameHooks::Instance().OpenLoginUI) GameHooks::Instance().OpenLoginUI();
    TimerManager::Instance().Schedule(0.2f, TimerTickCallback(this, &LogicMainScene::OnLoadingEndTimer),
                                      true);
}

void LogicMainScene::OnLoadingEndTimer(Timer* timer) {
    // The handler takes itself off the timer manager, using the callback stored in the timer as
    // its key.
    TimerManager::Instance().Dispose(timer->onTimerTick);
    bshowLoading = false;
    if (GameHooks::Instance().ClosePanel) GameHooks::Instance().ClosePanel("LoadingUI");
}

// StartGame registers this without an object, so it works through the hooks alone and cannot use
// the fields of a scene.
void LogicMainScene::OnOpenMainTimer(Timer* timer) {
    TimerManager::Instance().Dispose(timer->onTimerTick);
    auto& hooks = GameHooks::Instance();
    if (hooks.CreatePanel) hooks.CreatePanel("MainUI");
    if (hooks.ClosePanel) hooks.ClosePanel("LoadingUI");
}

void LogicMainScene::StartGame(int /*index*/) {
    CleanGame();
    auto& hooks = GameHooks::Instance();
    // Without a StartRun hook the day is 1. A hook result of 0 or less stops here, with the old
    // run already cleaned and no new camera target made.
    int day = hooks.StartRun ? hooks.StartRun() : 1;
    if (day <= 0) return;
    engine::GameObject* house = engine::GameObject::Find(kHousePath);
    engine::GameObject* target =
        engine::GameObject::Create("cameraTarget", house != nullptr ? house->transform() : nullptr);
    target->transform()->SetLocalScale({1, 1, 1});
    target->transform()->SetLocalPosition({-180, 100, 0});
    cameraTarget = target;
    if (hooks.AimCamera) hooks.AimCamera(std::string(kHousePath) + "/cameraTarget", 5, true);
    maxLoading = 1;
    // Day 1 shows the start screen and leaves the change to MainUI to a timer of 0.5; on later
    // days the music starts and the panels change at once.
    if (day == 1) {
        if (hooks.OpenStartGameUI) hooks.OpenStartGameUI();
        TimerManager::Instance().Schedule(0.5f, TimerTickCallback(&LogicMainScene::OnOpenMainTimer), true);
    } else {
        AudioTools::PlayMusic("bg1_soundpkg", 1, true);
        if (hooks.CreatePanel) hooks.CreatePanel("MainUI");
        if (hooks.ClosePanel) hooks.ClosePanel("LoadingUI");
    }
}

void LogicMainScene::CleanGame() {
    AudioTools::StopMusic();
    auto& hooks = GameHooks::Instance();
    if (hooks.ClosePanel) hooks.ClosePanel("MainUI");
    if (hooks.CleanRun) hooks.CleanRun();
}

// Moves the target made by StartGame from x -180 to x 1422 and aims the camera at it again.
// Without a target it does nothing.
void LogicMainScene::SetCarAniCamera() {
    engine::GameObject* target = cameraTarget.get();
    if (target == nullptr) return;
    target->transform()->SetLocalPosition({1422, 122, 0});
    if (GameHooks::Instance().AimCamera) {
        GameHooks::Instance().AimCamera(std::string(kHousePath) + "/cameraTarget", 5, true);
    }
}

void LogicMainScene::CheckClick() {
    auto& hooks = GameHooks::Instance();
    // Tested before picking, so a press or release on a selected widget does not also reach a
    // survivor behind it.
    if (hooks.IsWidgetSelected && hooks.IsWidgetSelected()) return;
    if (!hooks.PickSurvivor) return;
    engine::Vector3 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        int uid = hooks.PickSurvivor(pointer.x, pointer.y);
        if (uid >= 0) {
            lastClickUID = uid;
            lastClickUIDTime = engine::Time::time();
        }
    } else if (engine::Input::GetMouseButtonUp(0)) {
        int uid = hooks.PickSurvivor(pointer.x, pointer.y);
        // A click counts when press and release hit the same survivor less than 0.6 seconds apart:
        // pressed at 10.0, a release at 10.5 opens the hero info, one at 10.7 does not. A negative
        // uid means nothing was hit.
        if (uid >= 0 && uid == lastClickUID && engine::Time::time() - lastClickUIDTime < 0.6f) {
            if (hooks.OpenHeroInfoUI) hooks.OpenHeroInfoUI(lastClickUID);
        }
    }
}

void LogicMainScene::Deactive() {
    OnDestroy();
    isInit = false;
    // Otherwise music started by StartGame could play on after the scene is left.
    AudioTools::StopMusic();
}
