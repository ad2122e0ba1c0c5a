/*
 * Climbs from the object through its parents and stops at the first shut gate, so one gate closes
 * everything below it.
 */
#include "engine/ui/UIInputGate.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

bool UIInputGate::Open(const GameObject& go) {
    for (const Transform* t = go.transform(); t != nullptr; t = t->parent()) {
        for (Component* c : t->gameObject()->components()) {
            if (auto* gate = dynamic_cast<const UIInputGate*>(c); gate && !gate->takesInput()) return false;
        }
    }
    return true;
}

}  // namespace engine
