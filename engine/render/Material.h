#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The material of the renderer on the same object: a colour multiplied into what it draws, a
// main texture with tiling and offset (offset wraps within 0..1), and a shader name kept for
// effects that look for one.
class Material : public Behaviour {
public:
    static constexpr int kTransparentQueue = 3000;

    std::string name;
    std::string shader = "Sprites/Default";
    // -1: the shader's own queue (transparent).
    int renderQueue = -1;
    Color color = Color::white();
    std::string mainTexture;  // content path; "" uses the renderer's own picture
    Vector2 mainTextureScale{1, 1};
    Vector2 mainTextureOffset{0, 0};

    // A loaded picture as the main texture (takes the place of mainTexture's path).
    void SetMainTexture(std::shared_ptr<Texture2D> tex) { texture_ = std::move(tex); }
    std::shared_ptr<Texture2D> mainTextureObject() const;
    int EffectiveRenderQueue() const { return renderQueue < 0 ? kTransparentQueue : renderQueue; }
    void SetColor(Color c) { color = c; }
    void SetTextureOffset(Vector2 o) { mainTextureOffset = o; }
    void SetTextureScale(Vector2 s) { mainTextureScale = s; }

    static void RegisterComponent();

private:
    std::shared_ptr<Texture2D> texture_;
    mutable std::shared_ptr<Texture2D> loaded_;
    mutable std::string loadedPath_;
};

}  // namespace engine
