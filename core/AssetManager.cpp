#include "core/AssetManager.h"

#include <algorithm>
#include <exception>

#include "core/AssetStore.h"
#include "core/FilePath.h"
#include "core/GlobalFunction.h"
#include "core/GlobalVariable.h"
#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/core/Time.h"

float AssetManager::Now() {
    return engine::Time::time();
}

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

std::optional<AssetLoadRet> AssetManager::LoadLocalResource(EAssetType eType, const std::string& strAssetName,
                                                            LoadLocalResourceCallback loadCallBack,
                                                            LoadLocalProgress loadProgress,
                                                            const std::any& callBackParam) {
    if (strAssetName.empty()) {
        engine::Log::Error("LoadLocalResource failed asset name is null");
        return std::nullopt;
    }
    if (!FilePath::IsSafeRelativePath(strAssetName)) {
        engine::Log::Error("LoadLocalResource refused unsafe asset name");
        return std::nullopt;
    }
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
    if (cached != m_mapLocalAssetLoadFinish.end()) {
        LoadAssetInfo& info = *cached->second;
        if (info.LoadStatus() == ELoadStatus::Delete) info.Reset();
        int id = info.AddCallbackParam(holder);
        m_listLoadFinishCallback.push_back(strAssetName);
        return AssetLoadRet{id, strAssetName};
    }

    const std::string path = StorePath(eType, strAssetName);
    std::shared_ptr<LoadedAsset> object = AssetStore::Load(eType, path);
    if (object == nullptr) {
        engine::Log::Error(path + ": Load resource error!!!");
        // Layouts, scenes and tables have no stand-in: the game cannot go on without them.
        if (eType == EAssetType::UI || eType == EAssetType::Scene || eType == EAssetType::Txt) {
            const auto file = engine::Resources::Locate(path, {".json", ".bytes", ".txt"});
            engine::FatalError::Raise(engine::FatalError::Kind::ContentUnusable,
                                      file ? file->string() : path, file ? "damaged" : "missing");
        }
        return std::nullopt;
    }
    auto info = std::make_unique<LoadAssetInfo>();
    info->SetName(strAssetName);
    info->SetLoadStatus(ELoadStatus::Finish);
    info->SetAssetType(eType);
    info->SetResObject(std::move(object));
    info->SetBundleRes(false);
    int id = info->AddCallbackParam(holder);
    if (std::find(m_listLoadFinishCallback.begin(), m_listLoadFinishCallback.end(), strAssetName) ==
        m_listLoadFinishCallback.end()) {
        m_listLoadFinishCallback.push_back(strAssetName);
    }
    m_mapLocalAssetLoadFinish[strAssetName] = std::move(info);
    return AssetLoadRet{id, strAssetName};
}

bool AssetManager::DeleteAsset(const std::string& sResName) {
    auto it = m_mapLocalAssetLoadFinish.find(sResName);
    if (it == m_mapLocalAssetLoadFinish.end()) return true;
    return it->second->Delete(Now()) == 0;
}

bool AssetManager::DeleteAsset(const std::string& sResName, int nId) {
    auto it = m_mapLocalAssetLoadFinish.find(sResName);
    if (it == m_mapLocalAssetLoadFinish.end()) {
        engine::Log::Info("Delete not exist asset : " + sResName);
        return true;
    }
    return it->second->Delete(nId, Now()) == 0;
}

void AssetManager::Update() {
    Update(engine::Time::deltaTime(), Now());
}

void AssetManager::Update(float deltaTime, float now) {
    // Finish step: names queued by callbacks during the step are served in it too.
    for (std::size_t i = 0; i < m_listLoadFinishCallback.size(); ++i) {
        const std::string name = m_listLoadFinishCallback[i];
        auto it = m_mapLocalAssetLoadFinish.find(name);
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

    // Unload check.
    if (m_mapLocalAssetLoadFinish.empty()) return;
    UpdateTime += deltaTime;
    if (!(UpdateTime > 2.0f)) return;
    UpdateTime = 0;
    for (auto it = m_mapLocalAssetLoadFinish.begin(); it != m_mapLocalAssetLoadFinish.end(); ++it) {
        LoadAssetInfo& info = *it->second;
        if (info.LoadStatus() == ELoadStatus::Delete &&
            now - info.NullRefTime() >= GlobalVariable::g_fAssetKeepTime) {
            info.UnloadAssetBundle();
            m_mapLocalAssetLoadFinish.erase(it);
            break;
        }
    }
}

void AssetManager::DropFailedCallbacks(const std::string& name, const std::string& what) {
    // A failing callback must not block the queue: the entry's callbacks are dropped.
    engine::Log::Error("AssetManager Update callback failed name=" + name + " " + what);
    auto it = m_mapLocalAssetLoadFinish.find(name);
    if (it != m_mapLocalAssetLoadFinish.end()) it->second->DropCallbacks();
}

LoadAssetInfo* AssetManager::GetLocalAssetFinsishInfo(const std::string& strName) {
    if (strName.empty()) return nullptr;
    auto it = m_mapLocalAssetLoadFinish.find(strName);
    return it == m_mapLocalAssetLoadFinish.end() ? nullptr : it->second.get();
}

void AssetManager::ForceRemoveResource(const std::string& name) {
    auto it = m_mapLocalAssetLoadFinish.find(name);
    if (it == m_mapLocalAssetLoadFinish.end() || it->second->RefCount() > 0) return;
    it->second->UnloadAssetBundle();
    m_mapLocalAssetLoadFinish.erase(it);
}
