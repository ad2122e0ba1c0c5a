/*
 * Keeps one record per requested resource name, in lists by asset type, and connects callers to
 * the asset cache. CreateResource queues the caller's callbacks on the record and asks
 * AssetManager for the load. The cache answers through the handlers here, which find the record
 * again by type and name, store the result on it and run the callbacks. The lookup methods read
 * what was stored, and ReleaseResource removes a record when the cache says the asset is gone.
 */
#include "core/ResourceManager.h"

#include <algorithm>
#include <exception>

#include "core/AssetManager.h"
#include "core/FilePath.h"
#include "engine/core/Log.h"

ResourceManager::ResourceManager() {
    for (EAssetType type :
         {EAssetType::Lua, EAssetType::Sound, EAssetType::Effect, EAssetType::Model, EAssetType::Scene,
          EAssetType::Txt, EAssetType::Animation, EAssetType::Texture, EAssetType::UI, EAssetType::Font,
          EAssetType::Icon, EAssetType::Atlas, EAssetType::Other}) {
        // Indexing the map creates an empty list. A type left out here has no list, and
        // CreateResource refuses it.
        m_ResourceData[type];
    }
}

int ResourceManager::CreateResource(const std::string& szResourceName, AssetLoadFinish callBack,
                                    const std::any& callBackParam, AssetLoadProgress progressCallBack) {
    if (szResourceName.empty()) return -1;
    EAssetType type = FilePath::GetAssetType(szResourceName);
    auto list = m_ResourceData.find(type);
    // Both checks come before a record is made, so a refused name leaves nothing behind and its
    // callbacks do not run.
    if (list == m_ResourceData.end() || !FilePath::IsSafeRelativePath(szResourceName)) {
        engine::Log::Error("资源加载出错  name=" + szResourceName);
        return -1;
    }
    std::shared_ptr<ResourceData> record = GetResource(type, szResourceName);
    if (record != nullptr) {
        // A repeated request joins the existing record, so callbacks of several callers for one
        // name wait in the same queue. Empty callbacks are not queued.
        if (callBack) record->m_callBackList.push_back(std::move(callBack));
        if (progressCallBack) record->m_ProgressCallBack.push_back(std::move(progressCallBack));
    } else {
        record = std::make_shared<ResourceData>();
        record->m_szAssetName = szResourceName;
        if (progressCallBack) record->m_ProgressCallBack.push_back(std::move(progressCallBack));
        if (callBack) record->m_callBackList.push_back(std::move(callBack));
        // The record must be listed before the load is requested, because the handlers look it up
        // and do nothing when it is missing.
        list->second.push_back(record);
    }
    // Asked for on repeated requests too, since queued callbacks run only when a handler is called
    // back. The lambdas capture this, so the manager must outlive its pending loads.
    auto ret = AssetManager::Instance().LoadLocalResource(
        type, szResourceName,
        [this](EAssetType t, const std::string& n, const std::shared_ptr<LoadedAsset>& o, int id,
               const std::any& p) { LoadLocalResourceCallback(t, n, o, id, p); },
        [this](EAssetType t, const std::string& n, float progress, int id, const std::any& p) {
            LoadLocalProgress(t, n, progress, id, p);
        },
        callBackParam);
    return ret ? ret->id : 0;
}

std::shared_ptr<ResourceData> ResourceManager::GetResource(EAssetType eType,
                                                           const std::string& szResourceName) {
    auto list = m_ResourceData.find(eType);
    if (list == m_ResourceData.end()) return nullptr;
    // A linear search by exact name. CreateResource adds a record only when this finds none, which
    // keeps names unique within a type.
    for (const auto& record : list->second) {
        if (record->m_szAssetName == szResourceName) return record;
    }
    return nullptr;
}

std::shared_ptr<LoadedAsset> ResourceManager::GetResource(const std::string& szResourceName) {
    const EAssetType type = FilePath::GetAssetType(szResourceName);
    auto record = GetResource(type, szResourceName);
    if (record == nullptr) return nullptr;
    // A delivered object wins. Without one, the asset is loaded from the archive that a streamed
    // read left on the record.
    if (record->m_resObject) return record->m_resObject;
    if (record->m_AssetBundle) return record->m_AssetBundle->LoadAsset(szResourceName, type);
    return nullptr;
}

// The pointer aims into data held by the record's read or object. It is borrowed, and must not be
// kept after the resource is released or loaded again.
const std::string* ResourceManager::GetBytesResource(const std::string& szResourceName) {
    auto record = GetResource(FilePath::GetAssetType(szResourceName), szResourceName);
    if (!record) return nullptr;
    // The bytes of a streamed read come first, but only once it has finished without error;
    // otherwise the delivered object is tried.
    if (record->m_WWW && record->m_WWW->isDone() && record->m_WWW->error().empty())
        return &record->m_WWW->bytes();
    if (!record->m_resObject || !record->m_resObject->bytes) return nullptr;
    return &*record->m_resObject->bytes;
}

std::shared_ptr<AssetBundle> ResourceManager::GetResourceBundle(const std::string& szResourceName) {
    auto record = GetResource(FilePath::GetAssetType(szResourceName), szResourceName);
    return record ? record->m_AssetBundle : nullptr;
}

std::shared_ptr<LoadedAsset> ResourceManager::GetResourceFromBundle(const std::string& szResourceName) {
    const EAssetType type = FilePath::GetAssetType(szResourceName);
    auto record = GetResource(type, szResourceName);
    if (record == nullptr) return nullptr;
    // Asks the read itself for the archive, not the copy stored in m_AssetBundle, so a name loaded
    // without a streamed read ends in the log line below.
    std::shared_ptr<AssetBundle> bundle = record->m_WWW ? record->m_WWW->assetBundle() : nullptr;
    if (bundle == nullptr) {
        engine::Log::Error("szResourceName : " + szResourceName + " create assetbundle faild");
        return nullptr;
    }
    return bundle->LoadAsset(szResourceName, type);
}

// The caller gives the type here; it is not derived from the name, so it must match the type the
// record was filed under.
std::shared_ptr<AssetBundle> ResourceManager::FindResourceBundle(EAssetType eType,
                                                                 const std::string& szResourceName) {
    auto record = GetResource(eType, szResourceName);
    if (record == nullptr || record->m_WWW == nullptr) return nullptr;
    return record->m_WWW->assetBundle();
}

// Looks at the streamed read only. Unlike GetBytesResource, it does not fall back to the delivered
// object's bytes, and an unfinished or failed read gives null.
const std::string* ResourceManager::FindResourceBytes(EAssetType eType, const std::string& szResourceName) {
    auto record = GetResource(eType, szResourceName);
    if (record == nullptr || record->m_WWW == nullptr || !record->m_WWW->isDone() ||
        !record->m_WWW->error().empty())
        return nullptr;
    return &record->m_WWW->bytes();
}

void ResourceManager::LoadLocalAssetCallback(EAssetType type, const std::string& name,
                                             const std::shared_ptr<AssetDownload>& www, int resid,
                                             const std::any& param) {
    // The local shared_ptr keeps the record alive through the delivery, even if a callback
    // releases the name.
    std::shared_ptr<ResourceData> record = GetResource(type, name);
    if (record == nullptr) return;
    // A null read changes nothing on the record, yet the waiting callbacks still run, so they have
    // to check what was delivered.
    if (www != nullptr) {
        if (type != EAssetType::Txt) {
            // An archive from an earlier read is kept when this one has none.
            if (auto bundle = www->assetBundle()) record->m_AssetBundle = bundle;
        }
        record->m_WWW = www;
    }
    DeliverCallbacks(*record, name, resid, param);
}

void ResourceManager::LoadLocalResourceCallback(EAssetType type, const std::string& name,
                                                const std::shared_ptr<LoadedAsset>& obj, int resid,
                                                const std::any& param) {
    // Held while delivering: a callback may release the name and remove the record.
    std::shared_ptr<ResourceData> record = GetResource(type, name);
    if (record == nullptr) return;
    try {
        // Stored before any callback runs, so that a callback can already fetch the object with
        // GetResource.
        record->m_resObject = obj;
        if (!record->m_ProgressCallBack.empty()) {
            // The list is moved out first, so these callbacks get their final 1.0 once, and one
            // added while they run goes into the emptied list instead of changing the one being
            // walked.
            auto progress = std::move(record->m_ProgressCallBack);
            record->m_ProgressCallBack.clear();
            for (const auto& p : progress) p(resid, param, 1.0f);
        }
    } catch (const std::exception& e) {
        engine::Log::Error("资源加载回调出错 name=" + name + e.what());
        // A throwing progress callback also cancels the finish callbacks: they are dropped and the
        // delivery below is not reached.
        record->m_callBackList.clear();
        return;
    } catch (...) {
        engine::Log::Error("资源加载回调出错 name=" + name + "unknown exception");
        record->m_callBackList.clear();
        return;
    }
    DeliverCallbacks(*record, name, resid, param);
}

void ResourceManager::DeliverCallbacks(ResourceData& record, const std::string& name, int resid,
                                       const std::any& param) {
    try {
        while (!record.m_callBackList.empty()) {
            // Taken off the queue before the call, so a callback that leads to another delivery of
            // the same record cannot be run twice. The queue is tested again on each turn, which
            // is how callbacks added meanwhile get their turn.
            AssetLoadFinish callback = std::move(record.m_callBackList.front());
            record.m_callBackList.pop_front();
            if (callback) callback(resid, param);
        }
    } catch (const std::exception& e) {
        engine::Log::Error("资源加载回调出错 name=" + name + e.what());
        record.m_callBackList.clear();
    } catch (...) {
        engine::Log::Error("资源加载回调出错 name=" + name + "unknown exception");
        record.m_callBackList.clear();
    }
}

void ResourceManager::LoadLocalProgress(EAssetType type, const std::string& name, float progress, int resid,
                                        const std::any& param) {
    std::shared_ptr<ResourceData> record = GetResource(type, name);
    if (record == nullptr || record->m_ProgressCallBack.empty()) return;
    // Copied, not moved, because the callbacks are needed again for later steps and for the final
    // 1.0. The copy also lets a callback add another one during the loop.
    auto callbacks = record->m_ProgressCallBack;
    for (const auto& p : callbacks) p(resid, param, progress);
}

void ResourceManager::ReleaseResource(const std::string& szResourceName) {
    if (szResourceName.empty()) return;
    EAssetType type = FilePath::GetAssetType(szResourceName);
    auto list = m_ResourceData.find(type);
    if (list == m_ResourceData.end()) {
        engine::Log::Error("ReleaseResource   type null  name=" + szResourceName);
        return;
    }
    auto& records = list->second;
    auto it = std::find_if(records.begin(), records.end(),
                           [&](const auto& r) { return r->m_szAssetName == szResourceName; });
    if (it == records.end()) return;
    // DeleteAsset decides: on false the record stays with its object and queued callbacks. Erasing
    // drops only this list's share, so a delivery in progress keeps its record.
    if (AssetManager::Instance().DeleteAsset(szResourceName)) records.erase(it);
}

// Only the sound list is affected; the other types keep their assets.
void ResourceManager::ReleaseUselessResource() {
    ReleaseResourceType(EAssetType::Sound);
}

void ResourceManager::ReleaseResourceType(EAssetType type) {
    auto list = m_ResourceData.find(type);
    if (list == m_ResourceData.end()) return;
    for (const auto& record : list->second) {
        // The text may stand anywhere in the name, so a sound called "a/ui019_b" would be kept.
        // The loop asks the cache to delete the other assets and leaves the record list as it is.
        if (record->m_szAssetName.find("ui019") == std::string::npos) {
            AssetManager::Instance().DeleteAsset(record->m_szAssetName);
        }
    }
}
