#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/EAssetType.h"
#include "core/LoadedAsset.h"

// The finish and progress callbacks of the asset cache.
using LoadLocalResourceCallback =
    std::function<void(EAssetType type, const std::string& name, const std::shared_ptr<LoadedAsset>& obj,
                       int resid, const std::any& param)>;
using LoadLocalProgress = std::function<void(EAssetType type, const std::string& name, float progress,
                                             int resid, const std::any& param)>;

// The callbacks and parameter of one request to the asset cache.
struct LoadResourceCallback {
    LoadLocalResourceCallback m_LoadFinishCallback;
    LoadLocalProgress m_LoadProgressCallback;
    std::any m_CallbackParam;
};
