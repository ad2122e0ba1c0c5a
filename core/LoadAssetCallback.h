#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/AssetDownload.h"
#include "core/EAssetType.h"
#include "core/LoadResourceCallback.h"

// The finish callback of a streamed load: it gets the finished read.
using LoadLocalAssetCallback =
    std::function<void(EAssetType type, const std::string& name, const std::shared_ptr<AssetDownload>& www,
                       int resid, const std::any& param)>;

// The callbacks and parameter of one streamed request to the asset cache.
struct LoadAssetCallback {
    LoadLocalAssetCallback m_LoadFinishCallback;
    LoadLocalProgress m_LoadProgressCallback;
    std::any m_CallbackParam;
};
