#pragma once

#include <functional>
#include <string>

// The host's asset-copy helper: copies a packaged asset out of the application package and says when
// it is done. Hosts without a package format of their own use FolderAssetCopy.
class AssetCopy {
public:
    virtual ~AssetCopy() = default;
    // Starts copying the packaged asset to the full target path; the result is not relied on.
    virtual bool copyFile(const std::string& assetName, const std::string& target) = 0;
    // How far the copy has come, 0 to 1.
    virtual float GetPercent() = 0;

    // The installed helper, or none.
    static AssetCopy* Current();
    static void Install(AssetCopy* helper);
};
