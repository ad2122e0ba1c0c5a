#pragma once

#include "engine/core/Backend.h"

namespace engine {

// A backend that does nothing: no window (so no screen to keep awake), no input, nothing presented.
class NullBackend : public Backend {
public:
    bool BeginFrame() override { return true; }
    void PollInput() override {}
    void EndFrame() override {}
    void Present() override {}
    void KeepScreenAwake(bool) override {}
};

}  // namespace engine
