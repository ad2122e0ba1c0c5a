#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/CameraProjection.h"
#include "engine/render/DrawList.h"

namespace engine {

class GameObject;
class Transform;

// Collects what the renderers of one camera draw into one target, with their order keys; Finish
// sorts them into the list. Pixels have their origin top left.
class DrawContext {
public:
    struct Key {
        int sortingOrder = 0;
        int panelDepth = 0;
        int widgetDepth = 0;
        // Inside a panel, before widget depth: widgets draw at the transparent queue (3000), a
        // renderer below the panel at its material's queue.
        int renderQueue = 3000;
    };

    DrawContext(DrawList& list, CameraProjection projection, int width, int height);

    // World point to target pixels (y down).
    Vector2 ToPixels(Vector3 world) const;
    // Axis-aligned pixel box of a local rectangle of `t` (corners through the transform).
    DrawRect ToPixels(const Transform& t, const Rect& local) const;
    // Where a local rectangle of `t` lands once turned: the unturned pixel rectangle, the clockwise
    // screen angle (the object's world rotation) and the pixel point it turns about (the object's
    // origin). Unturned, `rect` equals the axis-aligned box above.
    struct Placement {
        DrawRect rect;
        float angle = 0.0f;
        Vector2 pivot;
        // The pixel point turned back into the unturned frame of `rect`.
        Vector2 Unturn(Vector2 px) const;
        // The unturned point turned onto the screen.
        Vector2 Turn(Vector2 px) const;
        bool Contains(Vector2 px) const;
    };
    Placement Place(const Transform& t, const Rect& local) const;
    int width() const { return width_; }
    int height() const { return height_; }
    const CameraProjection& projection() const { return projection_; }

    // Adds a command; the object path, clip and order come from here.
    void Emit(const GameObject& owner, DrawCommand command, Key key, const DrawRect* clip);
    // Sorts by key (stable) and appends to the list.
    void Finish();

    static std::string PathOf(const GameObject& go);

private:
    struct Item {
        DrawCommand command;
        Key key;
        size_t seq;
    };
    DrawList& list_;
    CameraProjection projection_;
    int width_;
    int height_;
    std::vector<Item> items_;
};

}  // namespace engine
