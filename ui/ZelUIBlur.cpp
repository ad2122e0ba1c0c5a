/*
 * Takes a picture of what several cameras show and blurs it by drawing it back and forth between
 * two textures. CaptureScreenshot notes each camera's state, redirects the cameras to one shared
 * texture, renders them, restores them and then runs the blur passes. The effect is loaded by
 * CreateRenderTexture, so the passes rely on that call having succeeded.
 */
#include "ui/ZelUIBlur.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/ProcessInstances.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"

std::shared_ptr<const engine::Shader> ZelUIBlur::mat;

std::shared_ptr<engine::RenderTexture> ZelUIBlur::CreateRenderTexture(int width, int height) {
    if (!mat) {
        // A failed lookup leaves mat empty, so the next call tries again.
        std::shared_ptr<const engine::Shader> shader = engine::Shader::Find(kShaderName);
        if (!shader) {
            engine::Log::Error(std::string("ZelUIBlur: shader ") + kShaderName + " not found");
            return nullptr;
        }
        mat = std::move(shader);
        engine::ProcessInstances::Add([] { mat.reset(); });
    }
    auto rt = std::make_shared<engine::RenderTexture>(width, height);
    rt->depthBits = 24;
    rt->wrapMode = engine::RenderTexture::Wrap::Clamp;
    rt->filterMode = engine::RenderTexture::Filter::Bilinear;
    return rt;
}

void ZelUIBlur::ReleaseRenderTexture(std::shared_ptr<engine::RenderTexture>& rt) {
    // Drops the caller's hold only; the texture lives on while another shared_ptr has it.
    rt.reset();
}

std::shared_ptr<engine::RenderTexture> ZelUIBlur::CaptureScreenshot(
    const std::vector<engine::Camera*>& cameras, int width, int height, int blurTimes) {
    const float screenAspect = static_cast<float>(engine::Screen::width()) /
                               static_cast<float>(std::max(1, engine::Screen::height()));
    std::vector<engine::Camera*> taken;
    std::vector<CameraParam> params;
    for (engine::Camera* camera : cameras) {
        // A camera that already draws into a texture is skipped, since restoring sets the target
        // to null and would lose that texture.
        if (camera == nullptr || !camera->enabled() || camera->targetTexture()) continue;
        if (std::find(taken.begin(), taken.end(), camera) != taken.end()) continue;
        CameraParam param;
        param.cullingMask = camera->cullingMask;
        // An aspect unlike the screen's counts as set by hand and is put back later; otherwise -1
        // stays and the camera returns to the automatic one.
        if (camera->aspect() != screenAspect) param.aspect = camera->aspect();
        taken.push_back(camera);
        params.push_back(param);
    }
    // Made before any camera is changed, so the early return has nothing to restore.
    std::shared_ptr<engine::RenderTexture> source = CreateRenderTexture(width, height);
    if (!source) return nullptr;
    const int headBar = engine::LayerMask::NameToLayer("HeadBar");
    for (engine::Camera* camera : taken) {
        // Read before the target changes and pinned afterwards, so the picture keeps the camera's
        // proportions whatever the texture's shape.
        const float aspect = camera->aspect();
        camera->SetTargetTexture(source);
        camera->SetAspect(aspect);
        // Floating head texts stay out of the picture.
        if (headBar > 0) camera->cullingMask &= ~(1 << headBar);
    }
    // The cameras draw into the same texture in the order given by the caller.
    for (engine::Camera* camera : taken) camera->Render();
    for (size_t i = 0; i < taken.size(); ++i) {
        engine::Camera* camera = taken[i];
        camera->cullingMask = params[i].cullingMask;
        camera->SetTargetTexture(nullptr);
        if (params[i].aspect == -1.0f) {
            camera->ResetAspect();
        } else {
            camera->SetAspect(params[i].aspect);
        }
    }
    std::shared_ptr<engine::RenderTexture> dest = engine::RenderTexture::GetTemporary(width, height);
    dest->wrapMode = source->wrapMode;
    dest->filterMode = source->filterMode;
    engine::Graphics::Blit(source, dest, mat);
    // The passes swap direction, and their even count makes the last one write into source: with
    // blurTimes 3, pass 5 goes from dest to source. That is why source is returned and dest can be
    // released.
    for (int i = 0; i < 2 * blurTimes; ++i) {
        if (i % 2 == 0) {
            engine::Graphics::Blit(source, dest, mat);
        } else {
            engine::Graphics::Blit(dest, source, mat);
        }
    }
    engine::RenderTexture::ReleaseTemporary(dest);
    return source;
}
