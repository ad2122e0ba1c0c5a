/*
 * Runs the main scene from loading through the title to a played run. OnInit loads the tables, and
 * DataLoadBack then opens the login screen and schedules the end of loading. StartGame clears the
 * previous run, loads or creates the chosen one, builds the shelter and aims the camera. While
 * bshowLoading is set, Update just advances the progress bar; after that it handles clicks and
 * updates the shelter.
 */
#include "flow/LogicMainScene.h"

#include <algorithm>
#include <any>
#include <string>

#include "core/AudioTools.h"
#include "core/GameEventMgr.h"
#include "core/GameManager.h"
#include "core/GlobalFunction.h"
#include "core/GlobalVariable.h"
#include "core/Seam.h"
#include "core/TimerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "flow/GameRun.h"
#include "flow/ShelterScene.h"
#include "flow/StepScreens.h"
#include "tables/DataManager.h"
#include "ui/PanelManager.h"
#include "ui/UICameraInput.h"

namespace {

constexpr const char* kHousePath = "MapRoot_uipkg/house";
constexpr const char* kBackdropPath = "MapRoot_uipkg/backdrop";
constexpr const char* kGameCameraPath = "CameraRoot/MainCamera";

void OpenPanel(EUILogicType type) {
    // Without a panel manager the request is dropped silently.
    if (PanelManager* manager = PanelManager::Instance()) manager->CreatePanel(type);
}

void ClosePanel(EUILogicType type) {
    if (PanelManager* manager = PanelManager::Instance()) manager->ClosePanel(type);
}

}  // namespace

LogicMainScene* LogicMainScene::MainScene() {
    // Read each time: the step belongs to the GameManager of the moment.
    return dynamic_cast<LogicMainScene*>(GameManager::Instance().GetLogicScene(eLogicStep::Logic_Main));
}

void LogicMainScene::Active() {
    LoadScene("MainScene");
    bShowMain = false;
}

void LogicMainScene::OnInit() {
    isInit = true;
    bshowLoading = true;
    maxLoading = 0.6f;
    DataManager::Instance().LoadAllData([this](const std::any&) { DataLoadBack(); });
    worldBackdrop = engine::GameObject::Find(kBackdropPath);
    if (!worldBackdrop)
        engine::Log::Error(std::string("LogicMainScene.OnInit: no world backdrop at ") + kBackdropPath);
    // The world stays hidden during the title; StartGame shows it once a run has been started.
    ShowWorld(false);
    engine::GameObject* cameraObject = engine::GameObject::Find(kGameCameraPath);
    engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    if (camera == nullptr) {
        engine::Log::Error(std::string("LogicMainScene.OnInit: no game camera at ") + kGameCameraPath);
        return;
    }
    camera->backgroundColor = engine::Color(128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f);
}

void LogicMainScene::Update() {
    if (bshowLoading) {
        updateLoading();
        return;
    }
    CheckClick();
    Seam<ShelterScene>::Get().UpdateShelter();
}

void LogicMainScene::updateLoading() {
    // The value rises by 0.1 per call but never passes maxLoading: with a cap of 0.6, 0.55 becomes
    // 0.6 and not 0.65. The branch below therefore needs a cap of 1.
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
    Seam<StepScreens>::Get().OpenLoginUI();
    // The callback is bound to this object, so the step has to outlive the 0.2 seconds.
    TimerManager::Instance().Schedule(0.2f, TimerTickCallback(this, &LogicMainScene::OnLoadingEndTimer),
                                      true);
}

void LogicMainScene::OnLoadingEndTimer(Timer* timer) {
    TimerManager::Instance().Dispose(timer->onTimerTick);
    bshowLoading = false;
    ClosePanel(EUILogicType::LoadingUI);
}

void LogicMainScene::OnOpenMainTimer(Timer* timer) {
    TimerManager::Instance().Dispose(timer->onTimerTick);
    OpenPanel(EUILogicType::MainUI);
    ClosePanel(EUILogicType::LoadingUI);
}

void LogicMainScene::StartGame(int /*index*/) {
    // Cleaning has to come before Start, because it empties the run data and would otherwise wipe
    // the run just loaded.
    CleanGame();
    const int day = GameRun::Instance().Start();
    // CleanGame has already hidden the world, so returning here leaves it hidden with no shelter
    // built.
    if (day <= 0) return;  // the slot could not be played; the player has been told
    ShowWorld(true);
    ShelterScene& shelter = Seam<ShelterScene>::Get();
    shelter.BuildShelter();
    engine::GameObject* house = engine::GameObject::Find(kHousePath);
    if (house == nullptr) engine::Log::Error(std::string("LogicMainScene.StartGame: no ") + kHousePath);
    // As a child of the house, the target is removed together with the rooms when GameRun::Clean
    // clears that node. If the house is missing, the target is still created, without a parent.
    engine::GameObject* target =
        engine::GameObject::Create("cameraTarget", house != nullptr ? house->transform() : nullptr);
    target->transform()->SetLocalScale({1, 1, 1});
    target->transform()->SetLocalPosition({-180, 100, 0});
    cameraTarget = target;
    shelter.AddCameraMove(*target);
    // This run's own target: an earlier run's, still waiting for its destruction, has the same path.
    shelter.AimCamera(*target, 5, true);
    maxLoading = 1;
    // Day 1 opens the start screen and brings the HUD half a second later. From day 2 on, the
    // music and the HUD start at once and the loading panel closes right away.
    if (day == 1) {
        Seam<StepScreens>::Get().OpenStartGameUI();
        TimerManager::Instance().Schedule(0.5f, TimerTickCallback(&LogicMainScene::OnOpenMainTimer), true);
    } else {
        AudioTools::PlayMusic("bg1_soundpkg", 1, true);
        OpenPanel(EUILogicType::MainUI);
        ClosePanel(EUILogicType::LoadingUI);
    }
}

// Ends the current run and hides the world. The HUD timer needs no stored handle: OnOpenMainTimer
// is static, so an equal callback can be built here to dispose of it. That happens before the HUD
// is closed, or the timer could open it again afterwards.
void LogicMainScene::CleanGame() {
    AudioTools::StopMusic();
    // A day-one start's HUD, still on its timer, belongs to the run that goes here.
    TimerManager::Instance().Dispose(TimerTickCallback(&LogicMainScene::OnOpenMainTimer));
    ClosePanel(EUILogicType::MainUI);
    Seam<ShelterScene>::Get().CleanShelter();
    GameRun::Instance().Clean();
    ShowWorld(false);
}

void LogicMainScene::ShowWorld(bool shown) {
    if (engine::GameObject* backdrop = worldBackdrop.get()) backdrop->SetActive(shown);
}

// Moves the run's existing target and aims at it again; with no target alive the call does
// nothing.
void LogicMainScene::SetCarAniCamera() {
    engine::GameObject* target = cameraTarget.get();
    if (target == nullptr) return;
    target->transform()->SetLocalPosition({1422, 122, 0});
    Seam<ShelterScene>::Get().AimCamera(*target, 5, true);
}

// Opens a survivor's screen when press and release hit the same survivor less than 0.6 seconds
// apart: pressed at 10.0, a release at 10.5 counts and one at 10.7 does not. A negative uid means
// that no survivor was hit.
void LogicMainScene::CheckClick() {
    // While a widget is selected, the press and the release are both ignored here.
    if (UICameraInput::IsWidgetSelected()) return;
    ShelterScene& shelter = Seam<ShelterScene>::Get();
    engine::Vector3 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        int uid = shelter.PickSurvivor(pointer.x, pointer.y);
        if (uid >= 0) {
            lastClickUID = uid;
            lastClickUIDTime = engine::Time::time();
        }
    }
    // A click quicker than a frame brings its press and its release in the same frame.
    if (engine::Input::GetMouseButtonUp(0)) {
        int uid = shelter.PickSurvivor(pointer.x, pointer.y);
        if (uid >= 0 && uid == lastClickUID && engine::Time::time() - lastClickUIDTime < 0.6f) {
            Seam<StepScreens>::Get().OpenHeroInfoUI(lastClickUID);
        }
    }
}

// The music is stopped here as well as in CleanGame, since the step can be left in the middle of a
// run.
void LogicMainScene::Deactive() {
    OnDestroy();
    isInit = false;
    AudioTools::StopMusic();
}
