#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// Shows a whole picture: a texture loaded by content path, a texture object set by code, or what
// a camera rendered into a render texture.
class UITexture : public UIWidget {
public:
    std::string texture;      // content path; loaded on first draw
    Rect uvRect{0, 0, 1, 1};  // part of the picture shown (0..1, origin bottom left)

    void SetMainTexture(std::shared_ptr<Texture2D> tex);
    std::shared_ptr<Texture2D> mainTexture() const;
    void SetRenderTexture(std::shared_ptr<RenderTexture> rt) { renderTexture_ = std::move(rt); }
    const std::shared_ptr<RenderTexture>& renderTexture() const { return renderTexture_; }
    // Clears both the texture and the render texture.
    void ClearTexture();

    void MakePixelPerfect() override;
    void Draw(DrawContext& ctx, const DrawContext::Key& key, const DrawRect* clip) const override;

    static void RegisterComponent();

private:
    mutable std::shared_ptr<Texture2D> texture_;
    mutable std::string loadedPath_;
    mutable bool direct_ = false;
    std::shared_ptr<RenderTexture> renderTexture_;
};

}  // namespace engine
