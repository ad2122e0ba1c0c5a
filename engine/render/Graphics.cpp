/*
 * Checks both textures, then lets the destination take over the source's picture and effects
 * itself. With both missing, the logged message names the source.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace engine {

void Graphics::Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& dest,
                    const std::shared_ptr<const Shader>& effect) {
    if (!source || !dest) {
        Log::Error(std::string("Graphics::Blit: no ") + (source ? "destination" : "source") + " texture");
        return;
    }
    dest->BlitFrom(*source, effect);
}

}  // namespace engine
