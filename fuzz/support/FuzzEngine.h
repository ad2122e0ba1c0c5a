#pragma once

#include <functional>

#include "engine/testing/TestDriver.h"

// One booted engine for the whole fuzz process, with the object "AppMain" the game's helpers live on.
class FuzzEngine {
public:
    static FuzzEngine& Get();
    // Steps frames until done() holds; false after maxFrames frames without it.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);

private:
    FuzzEngine();
    engine::TestDriver driver;
};
