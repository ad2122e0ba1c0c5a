#pragma once

// Registers the shelter scene's components by name.
class SceneModule {
public:
    static void RegisterComponents();
};
