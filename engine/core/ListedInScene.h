#pragma once

#include "engine/core/SceneOrderedList.h"

namespace engine {

// Base of a component kind that keeps itself on SceneOrderedList<T> from its creation to its
// destruction (a copy is listed on its own).
template <class T>
class ListedInScene {
public:
    virtual ~ListedInScene() { SceneOrderedList<T>::Of().Remove(this); }

protected:
    ListedInScene() { SceneOrderedList<T>::Of().Add(this); }
    ListedInScene(const ListedInScene&) : ListedInScene() {}
    ListedInScene& operator=(const ListedInScene&) { return *this; }
};

}  // namespace engine
