#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

class UIPanel;

// Drag scrolling of a clipping panel on the same object: a drag moves the object and shifts the
// panel's clip offset back, so the clip region stays in place while the content slides. Content
// is kept from leaving the clip region (as far as its size allows).
class UIScrollView : public Behaviour, public UIEventReceiver {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };

    Movement movement = Movement::Vertical;
    bool restrictWithinPanel = true;

    // Local units the content moves for one notch of the mouse wheel.
    static constexpr float kWheelStep = 90.0f;

    // Moves the content by a local delta, within bounds.
    void MoveRelative(Vector2 delta);
    // A turn of the wheel: positive notches go back up (or left) a list, within bounds.
    void Scroll(float notches);
    // Puts the content back inside the clip region.
    void RestrictWithinBounds();
    void ResetPosition();
    // Bounds of the active widgets below, in the panel's local units (x, y = bottom left).
    Rect contentBounds() const;
    UIPanel* panel() const;

    bool dragging() const { return dragging_; }
    void OnUIDragStart() override { dragging_ = true; }
    void OnUIDrag(Vector2 worldDelta) override;
    void OnUIDragEnd() override;

    void Start() override { start_ = transform_start(); }

    static void RegisterComponent();

private:
    Vector3 transform_start() const;
    bool dragging_ = false;
    Vector3 start_;
};

}  // namespace engine
