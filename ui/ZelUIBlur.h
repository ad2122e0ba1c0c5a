#pragma once

#include <memory>
#include <vector>

#include "engine/render/RenderTexture.h"

namespace engine {
class Camera;
class Shader;
}  // namespace engine

// Blurred pictures of what cameras show: the cameras render once into a small texture, which then
// goes through the blur effect "Zel/ZelUIBlur" again and again. Used through its static members.
class ZelUIBlur {
public:
    static constexpr const char* kShaderName = "Zel/ZelUIBlur";

    // One camera's state during a capture.
    struct CameraParam {
        int cullingMask = 0;
        // The aspect to restore, or -1: back to the automatic one.
        float aspect = -1.0f;
    };

    // The blur effect, looked up on first use and kept for the process.
    static std::shared_ptr<const engine::Shader> mat;

    // A new width × height texture (24-bit depth, clamped, bilinear) owned by the caller; none, with
    // the effect named in an error, when the effect cannot be found.
    static std::shared_ptr<engine::RenderTexture> CreateRenderTexture(int width, int height);
    static void ReleaseRenderTexture(std::shared_ptr<engine::RenderTexture>& rt);
    // What `cameras` show now, blurred 2 × blurTimes times, owned by the caller; none when the effect
    // cannot be had. The cameras are left as they were.
    static std::shared_ptr<engine::RenderTexture> CaptureScreenshot(
        const std::vector<engine::Camera*>& cameras, int width, int height, int blurTimes);
};
