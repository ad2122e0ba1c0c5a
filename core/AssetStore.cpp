/*
 * Reads one packaged asset at a time, either through an installed loader or from the content
 * folder, and keeps no cache of its own. The kind decides which extensions are accepted and which
 * field of the LoadedAsset is filled. A null result is what AssetManager treats as a failed load.
 */
#include "core/AssetStore.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

// The local static is built on first use, so a loader can be installed even during static
// initialization. Returning a reference lets SetLoader assign to it.
AssetStore::Loader& AssetStore::Current() {
    static Loader loader;
    return loader;
}

void AssetStore::SetLoader(Loader loader) {
    Current() = std::move(loader);
}

std::shared_ptr<LoadedAsset> AssetStore::Load(EAssetType type, const std::string& storePath) {
    // An empty std::function tests false, which selects the content folder.
    if (Current()) return Current()(type, storePath);
    return LoadFromContent(type, storePath);
}

std::shared_ptr<LoadedAsset> AssetStore::LoadFromContent(EAssetType type, const std::string& storePath) {
    auto asset = std::make_shared<LoadedAsset>();
    asset->type = type;
    asset->path = storePath;
    switch (type) {
        case EAssetType::Txt:
        case EAssetType::Lua:
        case EAssetType::Version: {
            if (engine::Resources::Exists(storePath, {".bytes", ".txt"})) {
                auto bytes = engine::Resources::LoadBytes(storePath);
                if (!bytes) return nullptr;
                // Built from a range, so zero bytes inside the file are kept.
                asset->bytes = std::string(bytes->begin(), bytes->end());
                return asset;
            }
            return nullptr;
        }
        case EAssetType::Scene: {
            // A scene package holds its level file's text.
            if (!engine::Resources::Exists(storePath, {".json"})) return nullptr;
            auto text = engine::Resources::LoadText(storePath);
            if (!text) return nullptr;
            asset->bytes = std::move(*text);
            return asset;
        }
        case EAssetType::Sound:
        case EAssetType::Music: {
            if (!engine::Resources::Exists(storePath, {".wav", ".ogg"})) return nullptr;
            // The clip is not checked here; AudioTools leaves its channel without a clip when this
            // one is null.
            asset->clip = engine::Resources::Load<engine::AudioClip>(storePath);
            return asset;
        }
        case EAssetType::Texture:
        case EAssetType::Atlas:
        case EAssetType::Icon:
        case EAssetType::Font:
            // Images and fonts are resolved by their path when they are drawn.
            if (!engine::Resources::Exists(storePath, {".png", ".json", ".ttf", ".ttc"})) return nullptr;
            // Only type and path are filled in, so a file that exists but is damaged still counts
            // as loaded here.
            return asset;
        // Kinds not listed above, such as UI, Effect and Model, are loaded as prefabs.
        default: {
            if (!engine::Resources::Exists(storePath, {".json"})) return nullptr;
            engine::GameObject* prefab = engine::Resources::LoadPrefab(storePath);
            if (prefab == nullptr) return nullptr;
            asset->prefab = prefab;
            asset->isPrefab = true;
            return asset;
        }
    }
}
