#pragma once

#include <functional>
#include <string>

// Calls from the frame into the screens, the tables and the run, which are
// built on top of this layer. The layers above fill them in when the game's
// modules are registered; an empty hook is skipped.
struct GameHooks {
    // Screens by panel name ("LoadingUI", "MainUI", ...).
    std::function<void(const std::string& panel)> CreatePanel;
    std::function<void(const std::string& panel)> ClosePanel;
    std::function<void()> OpenLoginUI;
    std::function<void()> OpenStartGameUI;
    std::function<void(int heroId)> OpenHeroInfoUI;
    // Language.Init() and Language.Type = 1.
    std::function<void()> InitLanguage;
    // DataManager.LoadAllData; `done` runs once the fourth table is in.
    std::function<void(std::function<void()> done)> LoadAllData;

    // The run, for LogicMainScene.StartGame, CleanGame and its per-frame step.
    // Loads the slot named by GameData.FileName or starts a new run, then builds
    // the shelter and its survivors; returns the run's day, or 0 when the slot
    // cannot be played (it has then told the player).
    std::function<int()> StartRun;
    std::function<void()> CleanRun;
    // HouseManager.Update and HeroManager.Update.
    std::function<void()> UpdateRun;
    // The survivor id of the actor under the screen point (layer "Life"), or -1.
    std::function<int(float x, float y)> PickSurvivor;
    // Whether the widget toolkit has a widget other than the UI root selected.
    std::function<bool()> IsWidgetSelected;
    // The game camera: background colour, and aiming at a target.
    std::function<void(float r, float g, float b, float a)> SetCameraBackground;
    std::function<void(const std::string& targetPath, float distance, bool immediate)> AimCamera;

    static GameHooks& Instance() {
        static GameHooks hooks;
        return hooks;
    }
};
