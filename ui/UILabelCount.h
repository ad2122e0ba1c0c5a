#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

// Rolls the number on its object's label toward AimNum by Speed a frame.
class UILabelCount : public engine::MonoBehaviour {
public:
    int AimNum = 0;
    int Speed = 1;
    engine::Ref<engine::UILabel> label;

    void Awake() override;
    void Update() override;

    static void RegisterComponent();
};
