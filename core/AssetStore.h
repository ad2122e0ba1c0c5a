#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/EAssetType.h"
#include "core/LoadedAsset.h"

// The synchronous packaged resource store the asset cache loads from. By
// default it reads the content folder through the engine; tests may install
// their own store.
class AssetStore {
public:
    using Loader = std::function<std::shared_ptr<LoadedAsset>(EAssetType, const std::string&)>;

    // The asset at the store path, or nullptr when it is not packaged.
    static std::shared_ptr<LoadedAsset> Load(EAssetType type, const std::string& storePath);
    // Replaces the store; an empty loader restores the content folder.
    static void SetLoader(Loader loader);

    static std::shared_ptr<LoadedAsset> LoadFromContent(EAssetType type, const std::string& storePath);

private:
    static Loader& Current();
};
