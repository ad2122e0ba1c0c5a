/*
 * Serves table bytes from the resource manager: Request starts the load, and Bytes picks up the
 * result by the same name, sharing the cached memory where an asset can keep it alive and copying
 * it otherwise.
 */
#include "tables/ResourceTableSource.h"

#include <any>

#include "core/AssetManager.h"
#include "core/EAssetType.h"
#include "core/LoadedAsset.h"
#include "core/ResourceManager.h"
#include "engine/io/Resources.h"

void ResourceTableSource::Request(const std::string& name, Finish finish, const std::string& param) {
    ResourceManager::Instance().CreateResource(
        name,
        [finish = std::move(finish)](int resid, const std::any& p) {
            // The pointer form of any_cast gives null instead of throwing when the payload is not
            // a string; `finish` then gets an empty one.
            const std::string* text = std::any_cast<std::string>(&p);
            finish(resid, text != nullptr ? *text : std::string());
        },
        std::any(param));
}

std::optional<TableBytes> ResourceTableSource::Bytes(const std::string& name) {
    ResourceManager& resources = ResourceManager::Instance();
    const std::string* bytes = resources.GetBytesResource(name);
    if (bytes == nullptr) return std::nullopt;
    // The asset that holds the text, when the bytes are its own, keeps them alive for the table.
    std::shared_ptr<LoadedAsset> asset = resources.GetResource(name);
    // Compares addresses, not contents: holding the asset protects these bytes only if they are
    // the very string inside it.
    if (asset != nullptr && asset->bytes && &*asset->bytes == bytes) return TableBytes::Within(*bytes, asset);
    return TableBytes::Owning(std::vector<uint8_t>(bytes->begin(), bytes->end()));
}

std::string ResourceTableSource::FileOf(const std::string& name) const {
    const std::string path = AssetManager::StorePath(EAssetType::Txt, name);
    const auto file = engine::Resources::Locate(path, {".bytes", ".txt"});
    // With no file located, the store path itself is returned, so the caller still has a name to
    // show.
    return file ? file->string() : path;
}
