#pragma once

namespace engine {

class GameObject;

// Implemented by components that can keep the widgets at and below their object from taking
// input (a panel on its way out). The event system hands such a widget no events; it still
// stops the pointer reaching what lies underneath.
class UIInputGate {
public:
    virtual ~UIInputGate() = default;
    virtual bool takesInput() const = 0;

    // False when a gate on the object or any object above it is shut.
    static bool Open(const GameObject& go);
};

}  // namespace engine
