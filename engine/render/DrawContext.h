#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Math.h"
#include "engine/physics/CameraProjection.h"
#include "engine/render/DrawList.h"

namespace engine {

class GameObject;
class Transform;

// Collects what the renderers of one camera draw into one target, with their order keys; Finish
// sorts them into place. Pixels have their origin top left. Commands are written over those already
// in the list past the starting place, so a list drawn again each frame keeps its storage.
class DrawContext {
public:
    struct Key {
        int sortingOrder = 0;
        int panelDepth = 0;
        int widgetDepth = 0;
        // Inside a panel, before widget depth: widgets draw at the transparent queue (3000), a
        // renderer below the panel at its material's queue.
        int renderQueue = 3000;
        bool operator==(const Key&) const = default;
    };

    // Appends to `list`.
    DrawContext(DrawList& list, CameraProjection projection, int width, int height);
    // Writes over `list` from command `at` on; what lies past the last command added stays until
    // the caller drops it.
    DrawContext(DrawList& list, std::size_t at, CameraProjection projection, int width, int height);
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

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

    // A new command drawn by `owner`, to be filled in: the object path and clip are set, everything
    // else is at its default.
    DrawCommand& Add(const GameObject& owner, Key key, const DrawRect* clip);
    // A copy of `from` drawn by `owner`: its object path is the owner's, and its clip `clip` when
    // there is one.
    DrawCommand& AddCopy(const GameObject& owner, const DrawCommand& from, Key key, const DrawRect* clip);
    bool WritesTo(const DrawList& list) const { return &list == &list_; }
    // Sorts what was added by key (in adding order among equal keys); returns the index after the
    // last of them.
    std::size_t Finish();

    // Command `at` of `list` at its defaults, its text storage kept; appended when `at` is the end.
    static DrawCommand& Reuse(DrawList& list, std::size_t at);
    static std::string PathOf(const GameObject& go);

    // Order keys kept from frame to frame, one set per context open at once.
    struct Scratch;

private:
    static void Own(DrawCommand& c, const GameObject& owner, const DrawRect* clip);
    DrawList& list_;
    CameraProjection projection_;
    int width_;
    int height_;
    std::size_t start_;
    std::size_t count_ = 0;
    Scratch* scratch_;
};

}  // namespace engine
