#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

// Top of a widget tree. Scales its object so that referenceHeight UI units fill the screen's
// height for a camera of orthographic size 1 (landscape, fixed height). With fitWidth, a screen
// narrower than the reference (4:3) gets referenceWidth units across instead, and more than
// referenceHeight units from top to bottom, so a layout placed for the reference stays whole.
class UIRoot : public Behaviour {
public:
    int referenceWidth = 1280;
    int referenceHeight = 720;
    bool fitWidth = false;

    // UI units per screen pixel.
    float pixelSizeAdjustment() const;
    // The screen in UI units.
    Vector2 screenSize() const;
    // The first active root of the scene, or nullptr.
    static UIRoot* Main();
    // Screen size in UI units of the main root (the reference size without one).
    static Vector2 ScreenSizeInUnits();

    void Awake() override { ApplyScale(); }
    void Update() override { ApplyScale(); }
    void ApplyScale();

    static void RegisterComponent();
};

}  // namespace engine
