/*
 * Copies one named asset from the package folder to a target path, replacing an existing file, and
 * reports success through both the return value and the callback.
 */
#include "platform/FolderAssetCopy.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "platform/UnpackTarget.h"

namespace fs = std::filesystem;

FolderAssetCopy::FolderAssetCopy(std::string folder, std::function<void(const std::string&)> onDone)
    : packageFolder(std::move(folder)), done(std::move(onDone)) {}

bool FolderAssetCopy::copyFile(const std::string& assetName, const std::string& target) {
    // Progress knows two values: 0 until the copy has succeeded, then 1.
    percent = 0;
    const auto source = UnpackTarget(packageFolder).Resolve(assetName);
    std::error_code ec;
    if (!source || !fs::is_regular_file(*source, ec)) {
        engine::Log::Error("AssetCopy: no packaged asset " + assetName);
        return false;
    }
    fs::create_directories(fs::path(target).parent_path(), ec);
    fs::copy_file(*source, target, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        engine::Log::Error("AssetCopy: copy of " + assetName + " failed: " + ec.message());
        return false;
    }
    percent = 1;
    // Runs before copyFile returns, so a receiver that needs a later frame must defer the work
    // itself.
    if (done) done(target);
    return true;
}
