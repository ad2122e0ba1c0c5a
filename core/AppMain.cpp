/*
 * Passes the engine's callbacks on to the game's singletons: Start brings up MainGame and then
 * TimerManager, and Update runs them in the same order each frame. Level loads and delayed
 * callbacks run as coroutines started on this component.
 */
#include "core/AppMain.h"

#include <exception>

#include "core/GameManager.h"
#include "core/MainGame.h"
#include "core/TimerManager.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/LevelLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void AppMain::Awake() {
    engine::Time::SetSleepTimeout(engine::Time::kNeverSleep);
    engine::Time::SetTargetFrameRate(25);
    engine::DontDestroyOnLoad(gameObject());
    sInstance = this;
}

void AppMain::Start() {
    // Replaces the 25 frames per second set in Awake.
    engine::Time::SetTargetFrameRate(30);
    MainGame::Instance().OnStart(gameObject(), this);
    TimerManager::Instance().Init();
}

void AppMain::Update() {
    // An exception is logged and goes no further than this frame; if MainGame throws, the timers
    // miss their update for that frame.
    try {
        MainGame::Instance().Update();
        TimerManager::Instance().OnUpdate();
    } catch (const std::exception& e) {
        engine::Log::Exception(e.what());
    } catch (...) {
        engine::Log::Exception("unknown exception");
    }
}

void AppMain::OnLevelWasLoaded(int level) {
    if (LogicSceneBase* step = GameManager::Instance().CurScene()) step->OnLevelLoadEnd(level);
}

void AppMain::OnApplicationPause(bool paused) {
    MainGame::Instance().OnApplicationPause(paused);
}

void AppMain::OnApplicationQuit() {
    MainGame::Instance().OnApplicationQuit();
}

void AppMain::LoadLevelAsync(const std::string& name) {
    StartCoroutine(LoadLevelAsynchroniusly(name));
}

void AppMain::Invoketmp(std::function<void()> callback, float timeSecond) {
    StartCoroutine(Invoke_Impl(std::move(callback), timeSecond));
}

// The name is taken by value because the coroutine may outlive the caller's string once it
// suspends.
engine::Routine AppMain::LoadLevelAsynchroniusly(std::string name) {
    engine::AsyncOperation* operation = engine::LevelLoader::LoadLevelAsync(name);
    if (operation != nullptr && engine::LevelLoader::isLoadingLevel()) co_await *operation;
}

engine::Routine AppMain::Invoke_Impl(std::function<void()> callback, float timeSecond) {
    co_await engine::WaitForSeconds{timeSecond};
    // An empty function would throw when called, so it is skipped.
    if (callback) callback();
}
