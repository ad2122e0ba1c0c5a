#pragma once

#include <functional>
#include <string>

#include "platform/AssetCopy.h"

// Copies packaged assets from a folder of the installation and then calls `done` with the target, the
// way the host's helper sends its completion message. A missing asset is logged and `done` is not called.
class FolderAssetCopy : public AssetCopy {
public:
    FolderAssetCopy(std::string packageFolder, std::function<void(const std::string&)> done);

    bool copyFile(const std::string& assetName, const std::string& target) override;
    float GetPercent() override { return percent; }

private:
    std::string packageFolder;
    std::function<void(const std::string&)> done;
    float percent = 0;
};
