/*
 * Passes the end of a run to the main step and the title to whatever the StepScreens seam holds,
 * both looked up on each call.
 */
#include "flow/MainSceneRunControl.h"

#include "core/ProcessInstance.h"
#include "core/Seam.h"
#include "engine/core/Log.h"
#include "flow/LogicMainScene.h"
#include "flow/StepScreens.h"

MainSceneRunControl& MainSceneRunControl::Instance() {
    return ProcessInstance<MainSceneRunControl>::Get([] { return new MainSceneRunControl(); });
}

void MainSceneRunControl::CleanGame() {
    LogicMainScene* main = LogicMainScene::MainScene();
    // Without a main step only the clean-up is skipped; OpenLoginUI does not need one.
    if (main == nullptr) {
        engine::Log::Error("MainSceneRunControl.CleanGame: no main step");
        return;
    }
    main->CleanGame();
}

void MainSceneRunControl::OpenLoginUI() {
    Seam<StepScreens>::Get().OpenLoginUI();
}
