#pragma once

#include <map>

#include "core/SceneInfo.h"
#include "core/Singleton.h"

// Levels of the logic steps. Levels load through the engine's level loader
// (resource mode), so no request is kept.
class SceneManager : public Singleton<SceneManager> {
public:
    // Starts the background load, reports progress 1 and finish at once, returns -1.
    int CreateScene(const SceneInfo& info);
    void ReleaseScene(int id);
    const SceneInfo* GetSceneInfo(int id) const;

private:
    std::map<int, SceneInfo> m_SceneInfo;
};
