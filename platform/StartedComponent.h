#pragma once

#include "core/ProcessInstance.h"
#include "engine/core/Ref.h"

// The one component of type T that has started in this process, as a handle that reads as absent
// once the component is gone; the test driver drops it with the other process instances.
template <class T>
engine::Ref<T>& StartedComponent() {
    return ProcessInstance<engine::Ref<T>>::Get([] { return new engine::Ref<T>(); });
}
