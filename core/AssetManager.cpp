/*
 * Turns load requests into cache entries and delivers the results later, from Update. A resource
 * request reads its object during the call, stores the entry in the finished map and queues the
 * name. A streamed request puts its entry in the loading map, where UpdateDownloads advances it
 * frame by frame and moves it to the finished map once read. Both maps are keyed by name alone, so
 * a name means one asset whatever its kind. Released entries stay cached, marked Delete, until the
 * unload check or ForceRemoveResource takes them. Without regular Update calls, queued callbacks,
 * streamed reads and timed unloading all stand still.
 */
#include "core/AssetManager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "core/AssetDownload.h"
#include "core/AssetStore.h"
#include "core/FilePath.h"
#include "core/GlobalFunction.h"
#include "core/GlobalVariable.h"
#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/core/Time.h"

// Release times and the unload check must come from the same clock, because Update subtracts one
// from the other.
float AssetManager::Now() {
    return engine::Time::time();
}

// The path carries no extension; the store tries those that fit the kind. With kind folder F and
// name n, Txt gives "F/n" and UI gives "BuildResData/F/n".
std::string AssetManager::StorePath(EAssetType eType, const std::string& name) {
    std::string path = GlobalFunction::GetResourcePath(eType) + "/" + name;
    switch (eType) {
        case EAssetType::UI:
        case EAssetType::Effect:
        case EAssetType::Model:
        case EAssetType::Texture:
        case EAssetType::Font:
        case EAssetType::Atlas:
            return "BuildResData/" + path;
        default:
            return path;
    }
}

// Must run before the name is used, since the name becomes part of a file path. The caller passes
// both messages so that the log shows which kind of load refused.
bool AssetManager::AcceptName(const std::string& name, const char* emptyError, const char* unsafeError) {
    if (name.empty()) {
        engine::Log::Error(emptyError);
        return false;
    }
    if (!FilePath::IsSafeRelativePath(name)) {
        engine::Log::Error(unsafeError);
        return false;
    }
    return true;
}

// A template because resource and streamed requests bring different holder types. Nothing is
// called here: the name is queued, and Update runs the callbacks.
template <class Holder>
AssetLoadRet AssetManager::ServeCached(LoadAssetInfo& info, std::shared_ptr<Holder> holder) {
    // Comes before the new request is added: an entry left at Delete could be unloaded while the
    // new caller still holds it.
    if (info.LoadStatus() == ELoadStatus::Delete) info.Reset();
    int id = info.AddCallbackParam(std::move(holder));
    m_listLoadFinishCallback.push_back(info.Name());
    return AssetLoadRet{id, ELoadStatus::Start, info.Name()};
}

// Ends in one of three ways: a cached entry is reused, a new entry is built from a fresh read, or
// nullopt is returned after a failed read. The callbacks wait for Update even though the object is
// already there, so the caller can store the returned id first.
std::optional<AssetLoadRet> AssetManager::LoadLocalResource(EAssetType eType, const std::string& strAssetName,
                                                            LoadLocalResourceCallback loadCallBack,
                                                            LoadLocalProgress loadProgress,
                                                            const std::any& callBackParam) {
    if (!AcceptName(strAssetName, "LoadLocalResource failed asset name is null",
                    "LoadLocalResource refused unsafe asset name"))
        return std::nullopt;
    auto holder = std::make_shared<LoadResourceCallback>(
        LoadResourceCallback{std::move(loadCallBack), std::move(loadProgress), callBackParam});

    auto cached = m_mapLocalAssetLoadFinish.find(strAssetName);
    if (cached != m_mapLocalAssetLoadFinish.end() && cached->second->resObject() &&
        !cached->second->resObject()->Usable()) {
        // Its template is gone: load it again, keeping the references and the waiting holder.
        if (auto fresh = AssetStore::Load(eType, StorePath(eType, strAssetName))) {
            cached->second->SetResObject(std::move(fresh));
        }
    }
    if (cached != m_mapLocalAssetLoadFinish.end()) return ServeCached(*cached->second, holder);

    const std::string path = StorePath(eType, strAssetName);
    std::shared_ptr<LoadedAsset> object = AssetStore::Load(eType, path);
    if (object == nullptr) {
        engine::Log::Error(path + ": Load resource error!!!");
        // Layouts, scenes and tables have no stand-in: the game cannot go on without them.
        if (eType == EAssetType::UI || eType == EAssetType::Scene || eType == EAssetType::Txt) {
            // Tells the two causes apart: a file found under one of these extensions did not load
            // and is reported as damaged, with its full path; otherwise the store path is reported
            // as missing.
            const auto file = engine::Resources::Locate(path, {".json", ".bytes", ".txt"});
            engine::FatalError::Raise(engine::FatalError::Kind::ContentUnusable,
                                      file ? file->string() : path, file ? "damaged" : "missing");
        }
        return std::nullopt;
    }
    auto info = std::make_unique<LoadAssetInfo>();
    info->SetName(strAssetName);
    // Finish from the start, because the object is already read and only the delivery is left.
    info->SetLoadStatus(ELoadStatus::Finish);
    info->SetAssetType(eType);
    info->SetResObject(std::move(object));
    info->SetBundleRes(false);
    int id = info->AddCallbackParam(holder);
    // The name can already be queued without an entry: unloading erases the map entry but leaves
    // the name in this list.
    if (std::find(m_listLoadFinishCallback.begin(), m_listLoadFinishCallback.end(), strAssetName) ==
        m_listLoadFinishCallback.end()) {
        m_listLoadFinishCallback.push_back(strAssetName);
    }
    m_mapLocalAssetLoadFinish[strAssetName] = std::move(info);
    return AssetLoadRet{id, ELoadStatus::Start, strAssetName};
}

// LoadingUI_uipkg is read from the streaming folder in any case, unless its kind is Lua. Txt goes
// there only when the data folder has no copy, and Lua when the data folder has no bundle of that
// name. Other kinds use the data folder, whether or not the file exists.
std::string AssetManager::StreamedPath(EAssetType eType, const std::string& name, bool& fromStreaming) {
    const std::string file =
        GlobalFunction::GetAssetDocumentPath(eType) + name + GlobalFunction::GetResourceSuffix(eType);
    const std::string data = FilePath::GetDataFilePath(file);
    // With ec, exists does not throw on a file system error but returns false, which counts here
    // as not present.
    std::error_code ec;
    if (eType == EAssetType::Lua) {
        fromStreaming =
            !std::filesystem::exists(FilePath::GetDataFilePath("ResLua/" + name + ".assetBundle"), ec);
    } else {
        fromStreaming =
            name == "LoadingUI_uipkg" || (eType == EAssetType::Txt && !std::filesystem::exists(data, ec));
    }
    // The data path is absolute, so "file://" + path reads "file:///...".
    return fromStreaming ? FilePath::GetDataFilePath(file, true) : "file://" + data;
}

// Looks in the finished map first, then among the reads under way, and starts a new read only when
// both miss, so requests for one name share a single read.
std::optional<AssetLoadRet> AssetManager::LoadLocalAsset(EAssetType eType, const std::string& strAssetName,
                                                         LoadLocalAssetCallback loadCallBack,
                                                         LoadLocalProgress loadProgress,
                                                         const std::any& callBackParam) {
    if (!AcceptName(strAssetName, "LoadlocalAsset failed asset name is null",
                    "LoadlocalAsset refused unsafe asset name"))
        return std::nullopt;
    auto holder = std::make_shared<LoadAssetCallback>(
        LoadAssetCallback{std::move(loadCallBack), std::move(loadProgress), callBackParam});
    auto cached = m_mapLocalAssetLoadFinish.find(strAssetName);
    if (cached != m_mapLocalAssetLoadFinish.end()) return ServeCached(*cached->second, holder);
    auto loading = m_mapLocalAssetLoading.find(strAssetName);
    if (loading != m_mapLocalAssetLoading.end()) {
        LoadAssetInfo& info = *loading->second;
        // Released while still reading: without this change UpdateDownloads would skip
        // HandleFinish and the new caller would never be called.
        if (info.LoadStatus() == ELoadStatus::Delete) info.SetLoadStatus(ELoadStatus::Start);
        // The name is not queued here, as UpdateDownloads calls the waiting callbacks itself when
        // the read ends.
        return AssetLoadRet{info.AddCallbackParam(holder), ELoadStatus::Start, strAssetName};
    }
    bool fromStreaming = false;
    const std::string path = StreamedPath(eType, strAssetName, fromStreaming);
    if (fromStreaming) engine::Log::Info("LoadFromStreaming  strPath=" + path);
    auto info = std::make_unique<LoadAssetInfo>();
    info->SetName(strAssetName);
    info->SetLoadStatus(ELoadStatus::Start);
    info->SetAssetType(eType);
    info->SetBundleRes(true);
    info->SetWww(std::make_shared<AssetDownload>(path));
    int id = info->AddCallbackParam(holder);
    m_mapLocalAssetLoading[strAssetName] = std::move(info);
    return AssetLoadRet{id, ELoadStatus::Start, strAssetName};
}

// Never loads anything. A hit and a miss both return id 0 and status Start, so the caller tells a
// miss by the empty name in the result.
AssetLoadRet AssetManager::LoadResourceSynchro(const std::string& name,
                                               LoadLocalResourceCallback loadCallBack,
                                               LoadLocalAssetCallback) {
    AssetLoadRet ret;
    auto it = m_mapLocalAssetLoadFinish.find(name);
    if (it == m_mapLocalAssetLoadFinish.end()) return ret;
    LoadAssetInfo& info = *it->second;
    // A reference on an unused asset brings it back into use, so the unload check leaves it.
    if (info.LoadStatus() == ELoadStatus::Delete) info.Reset();
    // Counted before the callback runs, so a ForceRemoveResource from inside the callback leaves
    // the entry alone.
    info.AddRef();
    ret.name = name;
    if (loadCallBack) loadCallBack(info.AssetType(), name, info.resObject(), 1, std::any());
    return ret;
}

// Unloads nothing itself; it passes on the release time from which the keep time is counted. With
// two references, the first call returns false and the second true.
bool AssetManager::DeleteAsset(const std::string& sResName) {
    auto it = m_mapLocalAssetLoadFinish.find(sResName);
    if (it != m_mapLocalAssetLoadFinish.end()) return it->second->Delete(Now()) == 0;
    auto loading = m_mapLocalAssetLoading.find(sResName);
    if (loading != m_mapLocalAssetLoading.end()) return loading->second->Delete(Now()) == 0;
    return true;
}

// Looks in the same order as the overload without an id, but hands the request id on to the entry
// and logs an unknown name.
bool AssetManager::DeleteAsset(const std::string& sResName, int nId) {
    auto it = m_mapLocalAssetLoadFinish.find(sResName);
    if (it != m_mapLocalAssetLoadFinish.end()) return it->second->Delete(nId, Now()) == 0;
    auto loading = m_mapLocalAssetLoading.find(sResName);
    if (loading != m_mapLocalAssetLoading.end()) return loading->second->Delete(nId, Now()) == 0;
    engine::Log::Info("Delete not exist asset : " + sResName);
    return true;
}

void AssetManager::UpdateDownloads() {
    for (auto it = m_mapLocalAssetLoading.begin(); it != m_mapLocalAssetLoading.end();) {
        LoadAssetInfo& info = *it->second;
        // A copy, because the erase below destroys the map key while the name is still needed.
        const std::string name = it->first;
        if (info.www() == nullptr) {
            engine::Log::Error("Update LoadAssetInfo is null name is " + name);
            it = m_mapLocalAssetLoading.erase(it);
            continue;
        }
        info.www()->Advance();
        // Runs before the isDone test, so progress is also reported in the frame in which the read
        // ends.
        info.HandleProgress();
        if (!info.www()->isDone()) {
            ++it;
            continue;
        }
        // Taken out of the map first, as erase would destroy the entry together with its
        // callbacks. After the erase the iterator is invalid, so both paths below return instead
        // of going on; reads later in name order wait for the next frame.
        std::unique_ptr<LoadAssetInfo> done = std::move(it->second);
        m_mapLocalAssetLoading.erase(it);
        // A failed read never enters the finished map. Its entry goes away with the waiting
        // callbacks, and a later request for the name starts a new read.
        if (!done->www()->error().empty()) {
            engine::Log::Error("load asset error name is " + name + "  error : " + done->www()->error());
            return;
        }
        if (done->LoadStatus() != ELoadStatus::Delete) {
            done->HandleFinish();
            done->SetLoadStatus(ELoadStatus::Finish);
        }
        // Released meanwhile, it stays marked unused, so the unload check takes it in time.
        m_mapLocalAssetLoadFinish[name] = std::move(done);
        return;
    }
}

void AssetManager::Update() {
    Update(engine::Time::deltaTime(), Now());
}

// Runs deliveries first, then the streamed reads, then the unload check, so a queued asset is
// handed out before it can be unloaded in the same frame.
void AssetManager::Update(float deltaTime, float now) {
    // Finish step: names queued by callbacks during the step are served in it too.
    for (std::size_t i = 0; i < m_listLoadFinishCallback.size(); ++i) {
        const std::string name = m_listLoadFinishCallback[i];
        auto it = m_mapLocalAssetLoadFinish.find(name);
        // The entry may have been unloaded after its name was queued.
        if (it == m_mapLocalAssetLoadFinish.end()) continue;
        LoadAssetInfo* info = it->second.get();
        try {
            info->HandleProgress();
            info->HandleFinish();
        } catch (const std::exception& e) {
            DropFailedCallbacks(name, e.what());
        } catch (...) {
            DropFailedCallbacks(name, "unknown exception");
        }
    }
    m_listLoadFinishCallback.clear();

    UpdateDownloads();

    // Unload check.
    if (m_mapLocalAssetLoadFinish.empty()) return;
    UpdateTime += deltaTime;
    // The timer must pass 2, not just reach it: with frames of 0.5 s the fourth gives 2.0 and
    // returns, the fifth gives 2.5 and checks. It stands still while the cache is empty.
    if (!(UpdateTime > 2.0f)) return;
    UpdateTime = 0;
    for (auto it = m_mapLocalAssetLoadFinish.begin(); it != m_mapLocalAssetLoadFinish.end(); ++it) {
        LoadAssetInfo& info = *it->second;
        // With a keep time of 10, an asset released at 100 goes at the first check at 110 or
        // later. A request in between clears Delete and so keeps it.
        if (info.LoadStatus() == ELoadStatus::Delete &&
            now - info.NullRefTime() >= GlobalVariable::g_fAssetKeepTime) {
            info.UnloadAssetBundle();
            m_mapLocalAssetLoadFinish.erase(it);
            // The erase has invalidated the iterator, so the loop must end here; other expired
            // entries wait for later checks.
            break;
        }
    }
}

void AssetManager::DropFailedCallbacks(const std::string& name, const std::string& what) {
    // A failing callback must not block the queue: the entry's callbacks are dropped.
    engine::Log::Error("AssetManager Update callback failed name=" + name + " " + what);
    // Looked up again by name, because the failed callback may have removed the entry.
    auto it = m_mapLocalAssetLoadFinish.find(name);
    if (it != m_mapLocalAssetLoadFinish.end()) it->second->DropCallbacks();
}

// The cache keeps ownership: the pointer is good only until the entry is unloaded, so it should
// not be kept across frames without a reference.
LoadAssetInfo* AssetManager::GetLocalAssetFinsishInfo(const std::string& strName) {
    if (strName.empty()) return nullptr;
    auto it = m_mapLocalAssetLoadFinish.find(strName);
    return it == m_mapLocalAssetLoadFinish.end() ? nullptr : it->second.get();
}

// When the read succeeds, the same object moves on to the finished map and the pointer stays
// valid; when it fails, the object is destroyed.
LoadAssetInfo* AssetManager::GetLocalAssetLoadingInfo(const std::string& strName) {
    if (strName.empty()) return nullptr;
    auto it = m_mapLocalAssetLoading.find(strName);
    return it == m_mapLocalAssetLoading.end() ? nullptr : it->second.get();
}

// Skips the keep time but not the reference count. Only finished entries are looked at, so a read
// under way goes on.
void AssetManager::ForceRemoveResource(const std::string& name) {
    auto it = m_mapLocalAssetLoadFinish.find(name);
    if (it == m_mapLocalAssetLoadFinish.end() || it->second->RefCount() > 0) return;
    it->second->UnloadAssetBundle();
    m_mapLocalAssetLoadFinish.erase(it);
}
