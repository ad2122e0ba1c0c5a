#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class Camera;

// Turns the scene into draw lists: every enabled camera, in depth order, draws the active objects
// of its layers. Cameras with a render texture draw into it first; the others draw onto the
// screen list, the first one's clear colour becoming the list's.
class SceneRenderer {
public:
    static void Render(DrawList& screen, int width, int height);
    // One camera into `list` at the given pixel size (appends; does not clear).
    static void RenderCamera(const Camera& camera, DrawList& list, int width, int height);
};

}  // namespace engine
