#pragma once

#include "engine/core/Backend.h"

namespace engine {

// A backend that does nothing: no window, no input, nothing presented.
class NullBackend : public Backend {
public:
    bool BeginFrame() override { return true; }
    void PollInput() override {}
    void EndFrame() override {}
    void Present() override {}
};

}  // namespace engine
