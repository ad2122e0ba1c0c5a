#pragma once

// Registers the scene library's components by name and installs the walkers the views call.
class SceneModule {
public:
    static void Register();
};
