/*
 * Boots one engine on first use and steps it with a fixed frame time.
 */
#include "fuzz/support/FuzzEngine.h"

#include "engine/core/GameObject.h"

FuzzEngine& FuzzEngine::Get() {
    // Never destroyed: libFuzzer leaves through exit().
    static FuzzEngine* engine = new FuzzEngine();
    return *engine;
}

FuzzEngine::FuzzEngine() {
    driver.Boot();
    engine::GameObject::Create("AppMain");
}

bool FuzzEngine::StepUntil(const std::function<bool()>& done, int maxFrames) {
    // A power of two is exact in binary, so 1024 steps add up to exactly 1.
    return driver.RunUntil(done, maxFrames, 1.0 / 1024);
}
