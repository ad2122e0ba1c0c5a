#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class GameObject;
class RenderTexture;

// Turns the scene into draw lists: every enabled camera, in depth order, draws the active objects
// of its layers. Cameras with a render texture draw into it first; the others draw onto the
// screen list, the first one's clear colour becoming the list's.
class SceneRenderer {
public:
    static void Render(DrawList& screen, int width, int height);
    // One camera into `list` at the given pixel size (appends; does not clear).
    static void RenderCamera(const Camera& camera, DrawList& list, int width, int height);
    // Objects at and below `subtree` are drawn by nobody until this is called again with nullptr
    // (a capture of the scene that leaves out the panel asking for it).
    static void LeaveOut(const GameObject* subtree);
    // One camera into its texture: a clearing camera fills it with its colour first; the texture's
    // earlier picture is kept under it with `keep`.
    static void RenderToTexture(const Camera& camera, RenderTexture& rt, bool keep);
};

}  // namespace engine
