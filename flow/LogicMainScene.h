#pragma once

#include "core/LogicSceneBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Timer;

// The main step: loads "MainScene" and the start-up tables while moving the
// loading bar, opens the title screen, and then serves the run.
class LogicMainScene : public LogicSceneBase {
public:
    LogicMainScene() = default;

    static LogicMainScene* MainScene();

    void Active() override;
    void OnInit() override;
    void Update() override;
    void Deactive() override;
    void OnDestroy() override { LogicSceneBase::OnDestroy(); }

    void StartGame(int index);
    void CleanGame();
    void SetCarAniCamera();
    void DataLoadBack();
    void CheckClick();
    void updateLoading();

    float LoadingValue() const { return loadingValue; }
    float MaxLoading() const { return maxLoading; }
    bool ShowingLoading() const { return bshowLoading; }
    engine::GameObject* CameraTarget() const { return cameraTarget.get(); }
    int LastClickUID() const { return lastClickUID; }

private:
    void OnLoadingEndTimer(Timer* timer);
    static void OnOpenMainTimer(Timer* timer);
    // The world's backdrop, shown only while a run is: the loading screen and the title cover the
    // whole screen, so drawing it under them only costs time and picture memory.
    void ShowWorld(bool shown);

    float loadingValue = 0;
    float maxLoading = 0.1f;
    bool bshowLoading = false;
    bool bShowMain = false;
    engine::Ref<engine::GameObject> cameraTarget;
    engine::Ref<engine::GameObject> worldBackdrop;
    int lastClickUID = 0;
    float lastClickUIDTime = 0;
};
