#pragma once

#include <memory>

#include "core/ProcessInstance.h"
#include "engine/render/RenderTexture.h"
#include "ui/UILogicBase.h"

namespace engine {
class Transform;
}

// The survivor portrait rig at the scene root: its "Camera" films layer "Life" into a render texture
// the rig owns, for the screens that show a survivor. Built once, never closed.
class HeroBodyRenderUI : public UILogicBase {
public:
    static HeroBodyRenderUI& Instance() {
        return ProcessInstance<HeroBodyRenderUI>::Get([] { return new HeroBodyRenderUI(); });
    }

    static constexpr const char* kCamera = "Camera";
    static constexpr int kTextureSize = 512;

    void Open();
    void Awake(UIBehaviourBase* uibase) override;
    // Aims the portrait at a survivor's root node, or switches it off with nullptr.
    void SetTarget(engine::Transform* trans);

    // What the portrait camera films; nullptr until the rig is built.
    const std::shared_ptr<engine::RenderTexture>& renderTexture() const { return renderTexture_; }

private:
    HeroBodyRenderUI() = default;
    std::shared_ptr<engine::RenderTexture> renderTexture_;
};
