/*
 * Stores the root object and main script at start-up, prepares the time control and passes the
 * start-up on to a component added by name. After that, Update runs the asset step and the logic
 * step once per call, and whatever they throw ends in a log line. Quit handling goes through an
 * optional callback and the engine.
 */
#include "core/MainGame.h"

#include <stdexcept>
#include <string>

#include "core/AppMain.h"
#include "core/AssetManager.h"
#include "core/GameManager.h"
#include "core/TimeControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

void LogWithPrefix(const char* prefix, const std::exception& e) {
    // No stack trace is kept for C++ exceptions: the trace part stays empty.
    engine::Log::Error(std::string(prefix) + e.what() + " ");
}

}  // namespace

AppMain* MainGame::MainScript() const {
    // The field holds the script as a base component. The cast is unchecked and relies on
    // SetMainScript, which takes an AppMain, being the one place that fills it.
    return static_cast<AppMain*>(mainScript_.get());
}

void MainGame::SetMainScript(AppMain* app) {
    mainScript_ = app;
}

void MainGame::OnStart(engine::GameObject* p_mainObj, AppMain* p_main) {
    SetMainObject(p_mainObj);
    SetMainScript(p_main);
    TimeControl::Instance().InitializeTimecontrol();
    // The start-up continues in the flow layer's component, known here only by its name.
    if (p_mainObj != nullptr && p_mainObj->AddComponent(kStartComponent) == nullptr) {
        engine::Log::Error(std::string("MainGame.OnStart: no component ") + kStartComponent + " registered");
    }
}

void MainGame::Update() {
    try {
        AssetManager::Instance().Update();
        GameManager::Instance().Update();
    } catch (const std::exception& e) {
        ExceptionProcessor(e);
    } catch (...) {
        // A thrown value outside std::exception has no what(), so one is made up for the handler.
        ExceptionProcessor(std::runtime_error("unknown exception"));
    }
}

void MainGame::OnApplicationQuit() {
    // Calling an empty std::function throws, hence the test.
    if (CallbackOnQuit) CallbackOnQuit();
}

void MainGame::OnExitCallBack(bool ok) {
    if (ok) engine::Engine::Instance().Quit();
}

void MainGame::ExceptionProcessor(const std::exception& e) {
    LogWithPrefix("[Application Update] ", e);
}

void MainGame::LateExceptionProcessor(const std::exception& e) {
    LogWithPrefix("[Application LateUpdate] ", e);
}

void MainGame::FixedExceptionProcessor(const std::exception& e) {
    LogWithPrefix("[Application FixedUpdate] ", e);
}

void MainGame::GUIExceptionProcessor(const std::exception& e) {
    LogWithPrefix("[Application OnGUI] ", e);
}
