#pragma once

// Registers the shelter scene's components by name and installs the walkers the views call.
class SceneModule {
public:
    static void RegisterComponents();
    // The room, door and garage views' calls go to the survivors' roster.
    static void InstallWalkers();
};
