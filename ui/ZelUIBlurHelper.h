#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class UITexture;
}  // namespace engine

// On a texture widget: each time the widget is shown it gets a frozen, blurred picture of what the
// scene's cameras show at that moment (its own panel left out), a backdrop behind a panel.
class ZelUIBlurHelper : public engine::MonoBehaviour {
public:
    engine::Ref<engine::UITexture> mTexure;
    int width = 128;
    int height = 128;
    int blurTimes = 3;
    // When set (and not capturing every camera), only cameras drawn before it are captured.
    engine::Ref<engine::Camera> OwnerCamera;
    bool UseAllCamerasCapture = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { DropPicture(); }
    void OnDestroy() override { DropPicture(); }

    static void RegisterComponent();

private:
    void DropPicture();
};
