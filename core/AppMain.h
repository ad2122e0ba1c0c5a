#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// The root component of the running game, on the object "AppMain" of the first
// scene. It keeps the screen on, starts the game and drives the per-frame work.
class AppMain : public engine::MonoBehaviour {
public:
    // The component itself, or nullptr once it is gone.
    static AppMain* Singleton() { return sInstance.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnLevelWasLoaded(int level) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Loads the level in the background on this component.
    void LoadLevelAsync(const std::string& name);
    // Calls back once after timeSecond seconds of scaled time.
    void Invoketmp(std::function<void()> callback, float timeSecond);

private:
    engine::Routine LoadLevelAsynchroniusly(std::string name);
    engine::Routine Invoke_Impl(std::function<void()> callback, float timeSecond);

    static inline engine::Ref<AppMain> sInstance;
};
