/*
 * Gives a texture widget a blurred still of the scene whenever it is enabled and lets the picture
 * go when it is disabled or destroyed. OnEnable picks the cameras, tells the renderer which panel
 * to leave out, and has ZelUIBlur take the picture. The capture happens once per enabling, so
 * later movement in the scene does not show.
 */
#include "ui/ZelUIBlurHelper.h"

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"
#include "ui/UIBehaviourBase.h"
#include "ui/ZelUIBlur.h"

namespace {

constexpr const char* kNoTexture = "ZelUIBlurHelper: cannot find the UITexture on ";

}  // namespace

void ZelUIBlurHelper::Awake() {
    // Replaces whatever value the registered field was given.
    mTexure = gameObject()->GetComponent<engine::UITexture>();
    if (!mTexure) engine::Log::Error(kNoTexture + gameObject()->name());
}

void ZelUIBlurHelper::OnEnable() {
    engine::UITexture* texture = mTexure.get();
    if (texture == nullptr) {
        engine::Log::Error(kNoTexture + gameObject()->name());
        return;
    }
    if (engine::UIRoot::Main() == nullptr) {
        engine::Log::Error("ZelUIBlurHelper: cannot find the UIRoot");
        return;
    }
    std::vector<engine::Camera*> all = engine::Camera::allCameras();
    std::vector<engine::Camera*> below;
    engine::Camera* owner = OwnerCamera.get();
    for (engine::Camera* camera : all) {
        // The comparison is strict: with an owner at depth 5, a camera at 3 is kept and another at
        // 5 is not. Without an owner all cameras are kept.
        if (owner == nullptr || camera->depth < owner->depth) below.push_back(camera);
    }
    DropPicture();
    // The panel being shown is not part of what lies behind it.
    const engine::GameObject* panel = gameObject();
    // The enclosing screen is preferred, then the widget's own UIPanel, and failing both just this
    // object.
    if (auto* base = gameObject()->GetComponentInParent<UIBehaviourBase>()) {
        panel = base->gameObject();
    } else if (engine::UIPanel* p = texture->panel()) {
        panel = p->gameObject();
    }
    engine::SceneRenderer::LeaveOut(panel);
    texture->SetRenderTexture(
        ZelUIBlur::CaptureScreenshot(UseAllCamerasCapture ? all : below, width, height, blurTimes));
    // The exclusion is renderer-wide state, so it must be lifted after the capture or the panel
    // would stay left out of later drawing.
    engine::SceneRenderer::LeaveOut(nullptr);
    // Reached even when the capture gave no picture; the widget is then enabled without one.
    texture->SetEnabled(true);
}

void ZelUIBlurHelper::DropPicture() {
    if (engine::UITexture* texture = mTexure.get(); texture && texture->renderTexture())
        texture->SetRenderTexture(nullptr);
}

void ZelUIBlurHelper::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<ZelUIBlurHelper>("ZelUIBlurHelper")
        .Field("mTexure", &ZelUIBlurHelper::mTexure)
        .Field("width", &ZelUIBlurHelper::width)
        .Field("height", &ZelUIBlurHelper::height)
        .Field("blurTimes", &ZelUIBlurHelper::blurTimes)
        .Field("OwnerCamera", &ZelUIBlurHelper::OwnerCamera)
        .Field("UseAllCamerasCapture", &ZelUIBlurHelper::UseAllCamerasCapture);
}
