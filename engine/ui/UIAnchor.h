#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class Transform;
class UIRoot;

// Pins its object to a side or corner of the screen. The layout places the object for the UI
// root's reference screen; the anchor keeps the distance it had there to its side, and places the
// object again whenever the screen's size (or the scale of what holds it) changes.
//
// Distances are measured in the frame of the nearest panel above the object, taken as resting at
// the screen's middle: the panel's own position is left out (its open and close tweens move the
// anchored widgets with it), while its scale and every object between it and the anchor count, so
// anchors may sit inside other anchors and inside panels shown larger.
class UIAnchor : public Behaviour {
public:
    using Side = UIWidget::Pivot;

    Side side = Side::Center;

    // Places the object for the current screen now.
    void Reposition();
    // The local position the layout gave it.
    Vector3 authoredPosition() const { return authored_; }

    void Awake() override { Capture(); }
    void OnEnable() override { Reposition(); }
    void LateUpdate() override { Reposition(); }

    static void RegisterComponent();

private:
    struct Frame {
        Vector2 origin;           // the parent's origin in the panel's units
        float scale = 1.0f;       // parent units to panel units
        float panelScale = 1.0f;  // panel units to UI root units
        bool valid = false;
    };
    void Capture();
    // The parent's place in the panel frame, with the rest positions of anchors on the way (rest) or
    // their current ones.
    Frame ParentFrame(bool rest) const;
    static Vector2 SidePoint(Side side, Vector2 screen);

    bool captured_ = false;
    Vector3 authored_;
    Vector2 authoredAt_;  // the layout's place in the panel frame
    Vector2 reference_;   // the screen it was placed for, in UI units
};

}  // namespace engine
