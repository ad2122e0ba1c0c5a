#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/ELabel.h"

// A broadcast line: plain text scrolls left through the strip from 340 to -350; a rich-text line
// waits 3 s and then rises 50 units.
class UIBroadcastMono : public engine::MonoBehaviour {
public:
    engine::Ref<engine::UILabel> label;
    float width = 0;
    float speed = 70;
    float startx = 340;
    float movex = 0;
    engine::Ref<ELabel> Elabel;
    bool bMove = false;
    float showTime = 0;

    void Awake() override;
    void Update() override;
    void ReStart();

    static void RegisterComponent();
};
