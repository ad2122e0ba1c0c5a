#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EAssetType.h"
#include "core/LoadAssetInfo.h"
#include "core/LoadResourceCallback.h"
#include "core/Singleton.h"

// Result of a load request.
struct AssetLoadRet {
    int id = 0;
    std::string name;
};

// Loads packaged resources, caches them by name with reference counts, and runs
// the deferred part of every request from its per-frame step: callbacks of
// requests, and the unloading of assets unused for g_fAssetKeepTime seconds
// (at most one per check, checks at least 2 s apart).
class AssetManager : public Singleton<AssetManager> {
public:
    // Loads or reuses the asset, adds one reference and queues its delivery for
    // the next step. nullopt when the name is empty, unsafe or not packaged.
    std::optional<AssetLoadRet> LoadLocalResource(EAssetType eType, const std::string& strAssetName,
                                                  LoadLocalResourceCallback loadCallBack,
                                                  LoadLocalProgress loadProgress,
                                                  const std::any& callBackParam);

    // Drops one reference; true when none is left or the name is unknown.
    bool DeleteAsset(const std::string& sResName);
    bool DeleteAsset(const std::string& sResName, int nId);

    // The per-frame step with the engine's scaled clock.
    void Update();
    // The per-frame step with an explicit frame time and game time.
    void Update(float deltaTime, float now);

    LoadAssetInfo* GetLocalAssetFinsishInfo(const std::string& strName);
    // Cached assets with a reference count of 0 are unloaded at once.
    void ForceRemoveResource(const std::string& name);

    // The store path of a resource: kind folder + "/" + name, with "BuildResData/"
    // in front for layouts, effects, models, textures, fonts and atlases.
    static std::string StorePath(EAssetType eType, const std::string& name);

    int CachedCount() const { return static_cast<int>(m_mapLocalAssetLoadFinish.size()); }
    int QueuedCount() const { return static_cast<int>(m_listLoadFinishCallback.size()); }

private:
    static float Now();
    void DropFailedCallbacks(const std::string& name, const std::string& what);

    std::map<std::string, std::unique_ptr<LoadAssetInfo>> m_mapLocalAssetLoadFinish;
    std::vector<std::string> m_listLoadFinishCallback;
    float UpdateTime = 0;
};
