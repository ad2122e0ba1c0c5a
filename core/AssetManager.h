#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EAssetType.h"
#include "core/ELoadStatus.h"
#include "core/LoadAssetCallback.h"
#include "core/LoadAssetInfo.h"
#include "core/LoadResourceCallback.h"
#include "core/Singleton.h"

// Result of a load request.
struct AssetLoadRet {
    int id = 0;
    ELoadStatus status = ELoadStatus::Start;  // never set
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

    // The streamed load: reads document folder + name + suffix of the kind from the data folder (or
    // the streaming folder, see StreamedPath) over the next frames; the finish callback gets the read.
    // nullopt when the name is empty or unsafe.
    std::optional<AssetLoadRet> LoadLocalAsset(EAssetType eType, const std::string& strAssetName,
                                               LoadLocalAssetCallback loadCallBack,
                                               LoadLocalProgress loadProgress, const std::any& callBackParam);
    // A cached name: one more reference and loadCallBack at once (id 1, no parameter); the result's id
    // stays 0. Else an empty result.
    AssetLoadRet LoadResourceSynchro(const std::string& name, LoadLocalResourceCallback loadCallBack,
                                     LoadLocalAssetCallback assetloadCallBack);
    // Where the streamed load of the name reads from, and whether that is the streaming folder.
    static std::string StreamedPath(EAssetType eType, const std::string& name, bool& fromStreaming);

    // Drops one reference; true when none is left or the name is unknown.
    bool DeleteAsset(const std::string& sResName);
    bool DeleteAsset(const std::string& sResName, int nId);

    // The per-frame step with the engine's scaled clock.
    void Update();
    // The per-frame step with an explicit frame time and game time.
    void Update(float deltaTime, float now);

    LoadAssetInfo* GetLocalAssetFinsishInfo(const std::string& strName);
    // The streamed read under way of the name, or nullptr.
    LoadAssetInfo* GetLocalAssetLoadingInfo(const std::string& strName);
    // Cached assets with a reference count of 0 are unloaded at once.
    void ForceRemoveResource(const std::string& name);

    // The store path of a resource: kind folder + "/" + name, with "BuildResData/"
    // in front for layouts, effects, models, textures, fonts and atlases.
    static std::string StorePath(EAssetType eType, const std::string& name);

    int CachedCount() const { return static_cast<int>(m_mapLocalAssetLoadFinish.size()); }
    int QueuedCount() const { return static_cast<int>(m_listLoadFinishCallback.size()); }

private:
    static float Now();
    // False (logged) for an empty or unsafe name.
    static bool AcceptName(const std::string& name, const char* emptyError, const char* unsafeError);
    // A request of a cached asset: back in use, one more reference, delivered at the next step.
    template <class Holder>
    AssetLoadRet ServeCached(LoadAssetInfo& info, std::shared_ptr<Holder> holder);
    void DropFailedCallbacks(const std::string& name, const std::string& what);
    // Reads on, reports progress, and completes the first finished read (one per frame).
    void UpdateDownloads();

    std::map<std::string, std::unique_ptr<LoadAssetInfo>> m_mapLocalAssetLoadFinish;
    std::map<std::string, std::unique_ptr<LoadAssetInfo>> m_mapLocalAssetLoading;
    std::vector<std::string> m_listLoadFinishCallback;
    float UpdateTime = 0;
};
