/*
 * Writes each camera's view as commands into a draw list, reusing the slots of the last frame. An
 * index runs through the work: each step writes from it on and passes on the index after its last
 * command, and whatever lies past the final one is cut off. Cameras with a texture go first, so
 * screen cameras that show those textures find this frame's picture.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneOrderedList.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Drawable.h"

namespace engine {

namespace {

using Drawables = SceneOrderedList<Drawable>;

// Root of the subtree to skip, or nullptr. It is followed for the objects of every camera while
// set, so the object must stay alive until LeaveOut(nullptr).
const GameObject* g_leftOut = nullptr;

}  // namespace

namespace {

// One camera into `list` from command `at` on, over what is there; returns the index after its last
// command.
std::size_t DrawCamera(const Camera& camera, DrawList& list, std::size_t at, int width, int height) {
    DrawContext ctx(list, at, camera.projection(), width, height);
    for (const Drawables::Entry& entry : Drawables::Of().InOrder()) {
        const GameObject& go = *entry.component->gameObject();
        // Skips objects on layers the camera doesn't draw, disabled behaviours and objects the
        // list doesn't count as reached.
        if (!camera.DrawsLayer(go.layer()) || (entry.behaviour && !entry.behaviour->enabled()) ||
            !Drawables::Reached(go))
            continue;
        if (g_leftOut != nullptr && go.transform()->IsChildOf(g_leftOut->transform())) continue;
        if (!camera.Films(*go.transform())) continue;
        entry.item->CollectDraw(ctx);
    }
    return ctx.Finish();
}

bool Clears(const Camera& camera) {
    return camera.clearFlags == Camera::ClearFlags::SolidColor ||
           camera.clearFlags == Camera::ClearFlags::Skybox;
}

// A camera's clear as a fill over the target, written at command `at`.
void DrawClear(const Camera& camera, DrawList& list, std::size_t at, int width, int height) {
    DrawCommand& fill = DrawContext::Reuse(list, at);
    fill.kind = DrawCommand::Kind::Fill;
    // Filed under the camera's path, so a search by object finds the fill.
    fill.object.assign(camera.gameObject()->path());
    fill.rect = DrawRect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    fill.color = camera.backgroundColor;
}

// Drops the commands past `end`, left from an earlier frame.
void Cut(DrawList& list, std::size_t end) {
    if (end < list.commands.size())
        list.commands.erase(list.commands.begin() + static_cast<std::ptrdiff_t>(end), list.commands.end());
}

}  // namespace

// Starts at the end of the list, so there are no older commands behind it to cut.
void SceneRenderer::RenderCamera(const Camera& camera, DrawList& list, int width, int height) {
    DrawCamera(camera, list, list.commands.size(), width, height);
}

void SceneRenderer::LeaveOut(const GameObject* subtree) {
    g_leftOut = subtree;
}

void SceneRenderer::RenderToTexture(const Camera& camera, RenderTexture& rt, bool keep) {
    DrawList& inner = rt.contents();
    // Without `keep`, writing starts at 0, over the earlier commands; with it, the new ones follow
    // them.
    std::size_t at = keep ? inner.commands.size() : 0;
    inner.width = rt.width();
    inner.height = rt.height();
    inner.clear = camera.backgroundColor;
    // The fill takes slot `at`, and the camera's own commands start one further on.
    if (Clears(camera)) DrawClear(camera, inner, at++, rt.width(), rt.height());
    Cut(inner, DrawCamera(camera, inner, at, rt.width(), rt.height()));
    // Comes after drawing: it drops the effects of earlier blits, which belonged to the old
    // picture, and raises the version.
    rt.MarkRendered();
}

void SceneRenderer::Render(DrawList& screen, int width, int height) {
    screen.width = width;
    screen.height = height;
    static auto* kept = new std::vector<Camera*>();  // kept for the storage; cameras are found anew
    std::vector<Camera*>& cameras = *kept;
    Camera::allCameras(cameras);
    for (Camera* cam : cameras) {
        if (const auto& rt = cam->targetTexture()) RenderToTexture(*cam, *rt, false);
    }
    std::size_t at = 0;
    bool first = true;
    for (Camera* cam : cameras) {
        if (cam->targetTexture()) continue;
        // The first screen camera needs no fill, since its colour becomes the list's. A later
        // clearing camera gets one, which covers what earlier cameras drew.
        if (first && Clears(*cam))
            screen.clear = cam->backgroundColor;
        else if (Clears(*cam))
            DrawClear(*cam, screen, at++, width, height);
        first = false;
        // With two clearing cameras drawing 3 and 2 commands, the first takes slots 0 to 2, the
        // second's fill slot 3 and its commands 4 and 5, so the list is cut at 6.
        at = DrawCamera(*cam, screen, at, width, height);
    }
    Cut(screen, at);
}

}  // namespace engine
