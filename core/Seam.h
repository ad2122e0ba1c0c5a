#pragma once

#include "core/ProcessInstance.h"

// Where a lower layer calls up into a layer built on it: the implementation that the flow layer
// installs at start-up, or else the interface's own default, whose calls log an error naming
// themselves. The installation goes with the process instances.
template <class Interface>
class Seam {
public:
    static Interface& Get() {
        State& state = Current();
        return state.installed != nullptr ? *state.installed : state.fallback;
    }
    // nullptr goes back to the logging default.
    static void Set(Interface* implementation) { Current().installed = implementation; }
    static bool Installed() { return Current().installed != nullptr; }

private:
    struct State {
        Interface* installed = nullptr;
        Interface fallback;
    };
    static State& Current() {
        return ProcessInstance<State>::Get([] { return new State(); });
    }
};
