/*
 * Passes the start and the clean-up of a run to the main step, looked up on each call, so no
 * pointer to it is kept here.
 */
#include "flow/MainSceneRunStarter.h"

#include <string>

#include "core/ProcessInstance.h"
#include "engine/core/Log.h"
#include "flow/LogicMainScene.h"

MainSceneRunStarter& MainSceneRunStarter::Instance() {
    return ProcessInstance<MainSceneRunStarter>::Get([] { return new MainSceneRunStarter(); });
}

void MainSceneRunStarter::StartGame(int index) {
    LogicMainScene* main = LogicMainScene::MainScene();
    // The start is dropped, not queued; the log keeps the index that was asked for.
    if (main == nullptr) {
        engine::Log::Error("MainSceneRunStarter.StartGame " + std::to_string(index) + ": no main step");
        return;
    }
    main->StartGame(index);
}

void MainSceneRunStarter::CleanGame() {
    LogicMainScene* main = LogicMainScene::MainScene();
    if (main == nullptr) {
        engine::Log::Error("MainSceneRunStarter.CleanGame: no main step");
        return;
    }
    main->CleanGame();
}
