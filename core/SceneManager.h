#pragma once

#include <any>
#include <map>
#include <string>

#include "core/SceneInfo.h"
#include "core/Singleton.h"

// Levels of the logic steps. In resource mode (GlobalVariable::isResourcePath) levels load through
// the engine's level loader and no request is kept; in package mode a level's scene package
// ("<level>_scenepkg") is requested from the resource manager and the request is kept by its id
// until the level is released.
class SceneManager : public Singleton<SceneManager> {
public:
    // Resource mode: starts the background load, reports progress 1 and finish at once, returns -1.
    // Package mode: the package's request id (kept), or the resource manager's -1 or 0 (logged).
    int CreateScene(const SceneInfo& info);
    void ReleaseScene(int id);
    const SceneInfo* GetSceneInfo(int id) const;
    // The kept request whose level is the loaded one; nullptr in resource mode.
    const SceneInfo* GetActiveScene() const;

    // The package's arrival: the level is built from it and its load starts, then the request's
    // finish callback runs.
    void LoadSceneCallBack(int nResId, const std::any& param);
    void LoadSceneProgressCallBack(int nResId, const std::any& param, float progress);

    static std::string PackageName(const std::string& level) { return level + "_scenepkg"; }
    // Build indexes of levels made from packages: this base plus the request id.
    static constexpr int kPackageLevelIndex = 1000;

private:
    std::map<int, SceneInfo> m_SceneInfo;
};
