#pragma once

namespace engine {

class GameObject;

// The components that count as an object's renderer (sprite and line renderers).
class Renderers {
public:
    static bool Has(const GameObject& go);
    // Sets the sorting order of the object's renderers; false when it has none.
    static bool SetSortingOrder(GameObject& go, int sortingOrder);
};

}  // namespace engine
