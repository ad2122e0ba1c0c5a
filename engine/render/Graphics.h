#pragma once

#include <memory>

namespace engine {

class RenderTexture;
class Shader;

// Picture operations between render textures.
class Graphics {
public:
    // `dest` becomes `source` run through `effect` (a plain copy without one). A missing texture is
    // logged and nothing changes.
    static void Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& dest,
                     const std::shared_ptr<const Shader>& effect);
};

}  // namespace engine
