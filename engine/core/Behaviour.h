#pragma once

#include "engine/core/Component.h"

namespace engine {

// A component that can be switched off: a disabled behaviour gets no Start/Update/LateUpdate, and
// switching it runs OnEnable/OnDisable while its object is active. Routines keep running.
class Behaviour : public Component {
public:
    void SetEnabled(bool enabled) { SetEnabledState(enabled); }
};

}  // namespace engine
