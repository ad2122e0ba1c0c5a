#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Hides an object each time it is enabled and shows it WaitTime seconds later.
// The object is named in content by its path below this component's object.
class DelayShowmono : public engine::MonoBehaviour {
public:
    // Registers the component and its content fields by name.
    static void RegisterComponent();

    float WaitTime = 1;
    std::string objPath;
    engine::Ref<engine::GameObject> obj;

    void OnEnable() override;
    void Show();

private:
    engine::GameObject* Target();
};
