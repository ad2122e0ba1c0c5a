#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
}

// Counts a cooldown down on the label widget of its own object, in whole seconds.
class SkillCDLabelMono : public engine::MonoBehaviour {
public:
    engine::Ref<engine::UILabel> labelText;
    // Seconds left; set from outside.
    float CDTime = 0;

    static void RegisterComponent();

    void Start() override;
    void Update() override;
    bool IsInCD() const { return CDTime > 0; }
};
