#pragma once

// Registers the whole game with the engine: the engine's own view and physics components, every
// library's components by name, the levels, the logic steps (handed to GameManager) and the
// implementations of the calls that lower layers make upwards. Call once at start-up (again after
// the test driver has dropped the process instances), then load the level kFirstScene.
class GameModule {
public:
    // The level that holds the root object "AppMain" and the UI root.
    static constexpr const char* kFirstScene = "StartScene";

    static void Register();
};
