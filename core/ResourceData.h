#pragma once

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AssetBundle.h"
#include "core/AssetDownload.h"
#include "core/LoadedAsset.h"

// Finish and progress callbacks of a resource request.
using AssetLoadFinish = std::function<void(int resid, const std::any& param)>;
using AssetLoadProgress = std::function<void(int resid, const std::any& param, float progress)>;
// The "loaded" callback of loaders built on the resource manager.
using ResourceLoadFinish = std::function<void(const std::any& param)>;

// One requested resource name: its waiting callbacks and, once delivered, its object.
struct ResourceData {
    std::string m_szAssetName;
    std::shared_ptr<LoadedAsset> m_resObject;
    // Set by a streamed load only: the read's archive and the read itself.
    std::shared_ptr<AssetBundle> m_AssetBundle;
    std::shared_ptr<AssetDownload> m_WWW;
    // Every progress callback given for the name, oldest first (run together).
    std::vector<AssetLoadProgress> m_ProgressCallBack;
    std::deque<AssetLoadFinish> m_callBackList;
};
