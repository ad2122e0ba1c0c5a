#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Per-object pointer handlers. Each event kind holds one handler: assigning again replaces it.
// Handlers receive the object that raised the event.
class UIEventListener : public Behaviour {
public:
    using VoidDelegate = std::function<void(GameObject*)>;
    using BoolDelegate = std::function<void(GameObject*, bool)>;
    using VectorDelegate = std::function<void(GameObject*, Vector2)>;

    VoidDelegate onClick;
    BoolDelegate onPress;
    BoolDelegate onHover;
    BoolDelegate onSelect;
    VoidDelegate onDragStart;
    VectorDelegate onDrag;
    VoidDelegate onDragOut;
    VoidDelegate onDragEnd;

    // The object's listener, added when it has none; nullptr for no object.
    static UIEventListener* Get(GameObject* go);

    static void RegisterComponent();
};

}  // namespace engine
