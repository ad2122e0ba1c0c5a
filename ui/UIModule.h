#pragma once

// Registers the frame's and the screen framework's components by name and
// connects the frame's calls to the screens, the tables and the language.
// Call once at start-up, then load the level kFirstScene.
class UIModule {
public:
    // The level that holds the root object "AppMain" and the UI root.
    static constexpr const char* kFirstScene = "StartScene";

    static void Register();
};
