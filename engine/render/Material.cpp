/*
 * Resolves the material's texture when asked, preferring an object that was set directly over the
 * content path. The path's result is kept, so repeated calls don't load again.
 */
#include "engine/render/Material.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/io/Resources.h"

namespace engine {

std::shared_ptr<Texture2D> Material::mainTextureObject() const {
    if (texture_) return texture_;
    if (mainTexture != loadedPath_) {
        // Noted before loading, so a path that yields nullptr isn't tried again until
        // `mainTexture` changes.
        loadedPath_ = mainTexture;
        loaded_ = mainTexture.empty() ? nullptr : Resources::Load<Texture2D>(mainTexture);
    }
    return loaded_;
}

void Material::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<Material>("Material")
        .Field("name", &Material::name)
        .Field("shader", &Material::shader)
        .Field("renderQueue", &Material::renderQueue)
        .Field("color", &Material::color)
        .Field("mainTexture", &Material::mainTexture)
        .Field("mainTextureScale", &Material::mainTextureScale)
        .Field("mainTextureOffset", &Material::mainTextureOffset);
}

}  // namespace engine
