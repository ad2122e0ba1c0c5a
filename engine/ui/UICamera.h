#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ListedInScene.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class UIWidget;

// The widget toolkit's event system, on a camera object that draws widgets: every frame it finds
// the widget under the pointer (the topmost one with a hit area) and sends hover, press, click,
// select and drag events to its UIEventListener and its receivers. A widget below a shut
// UIInputGate gets no events but still covers what is under it. A press on nothing clears the
// selection.
class UICamera : public Behaviour, public ListedInScene<UICamera> {
public:
    int eventReceiverMask = -1;
    // Pointer travel (pixels) before a press turns into a drag.
    float dragThreshold = 8.0f;

    void Update() override;

    static GameObject* hoveredObject();
    static GameObject* selectedObject();
    static void SetSelectedObject(GameObject* go);
    // The pointer is on a widget with a hit area.
    static bool isOverUI();
    // The topmost hit area at a screen point (pixels, origin bottom left) over every UI camera.
    static GameObject* Raycast(Vector2 screen);
    // Where a player would tap the widget: the middle of its visible part, as a screen point, through
    // the UI camera that draws its layer; false when no UI camera draws it or its panel clips it away.
    static bool ScreenPointOf(const UIWidget& widget, Vector2& screen);

    static void RegisterComponent();

private:
    static void ProcessFrame();
};

}  // namespace engine
