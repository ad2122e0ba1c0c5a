#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/EAssetType.h"
#include "core/LoadedAsset.h"
#include "core/ResourceData.h"
#include "core/Singleton.h"

// The entry point for packaged resources by name. Callbacks never run inside
// the request: they follow from the asset cache's next per-frame step.
class ResourceManager : public Singleton<ResourceManager> {
public:
    ResourceManager();

    static inline bool isUseBundle = false;

    // -1 refused (empty name, kind without a list, unsafe name), 0 not packaged
    // (no callback follows), else the request id.
    int CreateResource(const std::string& szResourceName, AssetLoadFinish callBack = nullptr,
                       const std::any& callBackParam = {}, AssetLoadProgress progressCallBack = nullptr);
    // The delivered object of the name, or nullptr.
    std::shared_ptr<LoadedAsset> GetResource(const std::string& szResourceName);
    // The bytes of the name's delivered text asset, or nullptr.
    const std::string* GetBytesResource(const std::string& szResourceName);
    // Drops one reference; with none left the record goes.
    void ReleaseResource(const std::string& szResourceName);
    std::shared_ptr<ResourceData> GetResource(EAssetType eType, const std::string& szResourceName);

    // The asset cache's handlers.
    void LoadLocalResourceCallback(EAssetType type, const std::string& name,
                                   const std::shared_ptr<LoadedAsset>& obj, int resid, const std::any& param);
    void LoadLocalProgress(EAssetType type, const std::string& name, float progress, int resid,
                           const std::any& param);

    // The streamed load's finish handler: keeps the read (and its archive, for kinds other than
    // Txt) on the name's record, then delivers the record's finish callbacks.
    void LoadLocalAssetCallback(EAssetType type, const std::string& name,
                                const std::shared_ptr<AssetDownload>& www, int resid, const std::any& param);
    // The record's archive, or nullptr.
    std::shared_ptr<AssetBundle> GetResourceBundle(const std::string& szResourceName);
    // The asset of that name from the archive of the record's streamed read; nullptr without a
    // record, and logged when the read holds no archive.
    std::shared_ptr<LoadedAsset> GetResourceFromBundle(const std::string& szResourceName);
    // The archive, or the bytes, of the record's streamed read; nullptr without a record or a read.
    std::shared_ptr<AssetBundle> FindResourceBundle(EAssetType eType, const std::string& szResourceName);
    const std::string* FindResourceBytes(EAssetType eType, const std::string& szResourceName);

    std::string GetBundleName(const std::string& rname) const { return rname; }
    void ReleaseUselessResource();
    void ReleaseResourceType(EAssetType type);

    // Whether the name's kind has a list.
    bool HasList(EAssetType type) const { return m_ResourceData.count(type) != 0; }

private:
    // Runs the record's finish callbacks in order, those added meanwhile too; a throwing one is
    // logged and drops the rest.
    void DeliverCallbacks(ResourceData& record, const std::string& name, int resid, const std::any& param);

    std::map<EAssetType, std::vector<std::shared_ptr<ResourceData>>> m_ResourceData;
};
