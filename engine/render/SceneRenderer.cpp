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

const GameObject* g_leftOut = nullptr;

}  // namespace

void SceneRenderer::RenderCamera(const Camera& camera, DrawList& list, int width, int height) {
    CameraProjection p = camera.projection();
    DrawContext ctx(list, p, width, height);
    for (const Drawables::Entry& entry : Drawables::Of().InOrder()) {
        const GameObject& go = *entry.component->gameObject();
        if (!camera.DrawsLayer(go.layer()) || (entry.behaviour && !entry.behaviour->enabled()) ||
            !Drawables::Reached(go))
            continue;
        if (g_leftOut != nullptr && go.transform()->IsChildOf(g_leftOut->transform())) continue;
        if (!camera.Films(*go.transform())) continue;
        entry.item->CollectDraw(ctx);
    }
    ctx.Finish();
}

void SceneRenderer::LeaveOut(const GameObject* subtree) {
    g_leftOut = subtree;
}

void SceneRenderer::RenderToTexture(const Camera& camera, RenderTexture& rt, bool keep) {
    DrawList& inner = rt.contents();
    if (!keep) inner.commands.clear();
    inner.width = rt.width();
    inner.height = rt.height();
    inner.clear = camera.backgroundColor;
    if (camera.clearFlags == Camera::ClearFlags::SolidColor ||
        camera.clearFlags == Camera::ClearFlags::Skybox) {
        DrawCommand fill;
        fill.kind = DrawCommand::Kind::Fill;
        fill.object = DrawContext::PathOf(*camera.gameObject());
        fill.rect = DrawRect{0, 0, static_cast<float>(rt.width()), static_cast<float>(rt.height())};
        fill.color = camera.backgroundColor;
        inner.commands.push_back(fill);
    }
    RenderCamera(camera, inner, rt.width(), rt.height());
    rt.MarkRendered();
}

void SceneRenderer::Render(DrawList& screen, int width, int height) {
    screen.commands.clear();
    screen.width = width;
    screen.height = height;
    std::vector<Camera*> cameras = Camera::allCameras();
    for (Camera* cam : cameras) {
        if (const auto& rt = cam->targetTexture()) RenderToTexture(*cam, *rt, false);
    }
    bool first = true;
    for (Camera* cam : cameras) {
        if (cam->targetTexture()) continue;
        bool clears = cam->clearFlags == Camera::ClearFlags::SolidColor ||
                      cam->clearFlags == Camera::ClearFlags::Skybox;
        if (first && clears) {
            screen.clear = cam->backgroundColor;
        } else if (clears) {
            DrawCommand fill;
            fill.kind = DrawCommand::Kind::Fill;
            fill.object = DrawContext::PathOf(*cam->gameObject());
            fill.rect = DrawRect{0, 0, static_cast<float>(width), static_cast<float>(height)};
            fill.color = cam->backgroundColor;
            screen.commands.push_back(fill);
        }
        first = false;
        RenderCamera(*cam, screen, width, height);
    }
}

}  // namespace engine
