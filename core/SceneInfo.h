#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/LoadedAsset.h"

using SceneLoadFinish = std::function<void()>;
using ObjectLoadProgress = std::function<void(float progress)>;

// A pending level request.
struct SceneInfo {
    SceneInfo() = default;
    SceneInfo(std::string n, SceneLoadFinish cb, ObjectLoadProgress progress)
        : name(std::move(n)), callback(std::move(cb)), progresscallback(std::move(progress)) {}

    std::string name;
    // The level's scene package, once it has arrived (package mode only).
    std::shared_ptr<LoadedAsset> scene;
    SceneLoadFinish callback;
    ObjectLoadProgress progresscallback;
};
