/*
 * Sets up a camera that renders into a texture and points it at one survivor at a time. The camera
 * stays off until a target is given, and the first request may only start the building of the rig.
 */
#include "ui/HeroBodyRenderUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "ui/PanelChild.h"
#include "ui/PanelManager.h"

void HeroBodyRenderUI::Open() {
    if (PanelManager* manager = PanelManager::Instance())
        manager->CreateCameraRender("HeroBodyRenderUI", nullptr);
}

void HeroBodyRenderUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    engine::GameObject* camera = PanelChild("HeroBodyRenderUI", transform.get(), "Awake").Find(kCamera);
    if (camera == nullptr) return;
    // Made only once: screens may already hold this shared texture, and a new one would leave them
    // showing the old.
    if (!renderTexture_) renderTexture_ = std::make_shared<engine::RenderTexture>(kTextureSize, kTextureSize);
    if (auto* lens = camera->GetComponent<engine::Camera>()) lens->SetTargetTexture(renderTexture_);
    camera->SetActive(false);
}

void HeroBodyRenderUI::SetTarget(engine::Transform* trans) {
    if (!mono) {
        Open();
        return;  // the rig is being built; a later call aims it
    }
    engine::GameObject* camera = PanelChild("HeroBodyRenderUI", transform.get(), "SetTarget").Find(kCamera);
    if (camera == nullptr) return;
    auto* lens = camera->GetComponent<engine::Camera>();
    if (trans == nullptr) {
        // The subject is dropped before the camera goes off, so the lens keeps no hold on a
        // survivor who may disappear.
        if (lens != nullptr) lens->SetSubject(nullptr);
        camera->SetActive(false);
        return;
    }
    // Only this survivor: others walking past on the same layer stay out of the picture.
    if (lens != nullptr) lens->SetSubject(trans);
    camera->SetActive(true);
    // The position is taken once per call.
    transform->SetPosition(trans->position());
}
