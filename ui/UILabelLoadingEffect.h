#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

// "Loading" with a dot more every ten frames, up to six, over and over.
class UILabelLoadingEffect : public engine::MonoBehaviour {
public:
    static constexpr int kCycleFrames = 100;

    int index = 0;
    engine::Ref<engine::UILabel> label;

    void Start() override;
    void Update() override;

    static void RegisterComponent();
};
