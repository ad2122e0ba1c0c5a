#pragma once

#include "engine/core/Math.h"

namespace engine {

// Implemented by widget components that react to the pointer themselves (buttons, toggles,
// sliders, input fields, scroll views). Drag deltas are in world units.
class UIEventReceiver {
public:
    virtual ~UIEventReceiver() = default;
    virtual void OnUIClick() {}
    virtual void OnUIPress(bool /*pressed*/) {}
    virtual void OnUIHover(bool /*over*/) {}
    virtual void OnUISelect(bool /*selected*/) {}
    virtual void OnUIDragStart() {}
    virtual void OnUIDrag(Vector2 /*delta*/) {}
    virtual void OnUIDragEnd() {}
};

}  // namespace engine
