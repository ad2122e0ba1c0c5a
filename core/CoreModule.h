#pragma once

// Registers the frame's components (AppMain, GameStartLogic, DoNotDestory,
// DelayShowmono, AudioTools) by name, so scenes can name them.
class CoreModule {
public:
    static void Register();
};
