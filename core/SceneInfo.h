#pragma once

#include <functional>
#include <string>

using SceneLoadFinish = std::function<void()>;
using ObjectLoadProgress = std::function<void(float progress)>;

// A pending level request.
struct SceneInfo {
    SceneInfo() = default;
    SceneInfo(std::string n, SceneLoadFinish cb, ObjectLoadProgress progress)
        : name(std::move(n)), callback(std::move(cb)), progresscallback(std::move(progress)) {}

    std::string name;
    SceneLoadFinish callback;
    ObjectLoadProgress progresscallback;
};
