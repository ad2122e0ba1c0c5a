#pragma once

#include <exception>
#include <functional>

#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class AppMain;

// Starts the game from the root object and runs the guarded per-frame work.
class MainGame : public Singleton<MainGame> {
public:
    using CallbackApplicationQuit = std::function<void()>;

    // The component that OnStart adds to the root object to go on with the start-up.
    static constexpr const char* kStartComponent = "GameStartLogic";

    virtual ~MainGame() = default;

    CallbackApplicationQuit CallbackOnQuit;

    engine::GameObject* MainObject() const { return mainObject_.get(); }
    void SetMainObject(engine::GameObject* go) { mainObject_ = go; }
    AppMain* MainScript() const;
    void SetMainScript(AppMain* app);

    void OnStart(engine::GameObject* p_mainObj, AppMain* p_main);
    // The asset cache's step, then the logic step's; an exception skips the rest of the frame's work here.
    void Update();
    void OnApplicationQuit();
    void OnApplicationPause(bool /*paused*/) {}
    void OnExitCallBack(bool ok);

    virtual void ExceptionProcessor(const std::exception& e);
    virtual void LateExceptionProcessor(const std::exception& e);
    virtual void FixedExceptionProcessor(const std::exception& e);
    virtual void GUIExceptionProcessor(const std::exception& e);

private:
    engine::Ref<engine::GameObject> mainObject_;
    engine::Ref<engine::Component> mainScript_;
};
