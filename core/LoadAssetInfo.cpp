#include "core/LoadAssetInfo.h"

#include "core/AssetBundle.h"

namespace {

// One reference and a new id; the holder is kept only while the map is empty.
template <class Holder>
int AddHolder(std::map<int, std::shared_ptr<Holder>>& map, std::shared_ptr<Holder> holder, int id) {
    if (holder != nullptr && map.empty()) map[id] = std::move(holder);
    return id;
}

// Every stored holder's progress callback, on a copy: a callback may change the map.
template <class Holder>
void CallProgress(const std::map<int, std::shared_ptr<Holder>>& map, EAssetType type, const std::string& name,
                  float progress) {
    auto holders = map;
    for (const auto& [id, holder] : holders) {
        if (holder->m_LoadProgressCallback)
            holder->m_LoadProgressCallback(type, name, progress, id, holder->m_CallbackParam);
    }
}

// Every stored holder's finish callback with `what` (held meanwhile), then the map is emptied.
template <class Holder, class What>
void CallFinish(std::map<int, std::shared_ptr<Holder>>& map, EAssetType type, const std::string& name,
                What what) {
    auto holders = map;
    for (const auto& [id, holder] : holders) {
        if (holder->m_LoadFinishCallback)
            holder->m_LoadFinishCallback(type, name, what, id, holder->m_CallbackParam);
    }
    map.clear();
}

}  // namespace

int LoadAssetInfo::AddCallbackParam(std::shared_ptr<LoadResourceCallback> holder) {
    AddRef();
    return AddHolder(m_mapResourceCallbackList, std::move(holder), MakeID());
}

int LoadAssetInfo::AddCallbackParam(std::shared_ptr<LoadAssetCallback> holder) {
    AddRef();
    return AddHolder(m_mapAssetCallbackList, std::move(holder), MakeID());
}

void LoadAssetInfo::DelCallbackParam(int nID) {
    m_mapResourceCallbackList.erase(nID);
    m_mapAssetCallbackList.erase(nID);
}

void LoadAssetInfo::HandleProgress() {
    CallProgress(m_mapResourceCallbackList, m_eType, m_strName, 1.0f);
    if (m_www != nullptr) CallProgress(m_mapAssetCallbackList, m_eType, m_strName, m_www->progress());
}

void LoadAssetInfo::HandleFinish() {
    CallFinish(m_mapResourceCallbackList, m_eType, m_strName, m_resObject);
    if (m_www != nullptr) CallFinish(m_mapAssetCallbackList, m_eType, m_strName, m_www);
}

int LoadAssetInfo::Delete(float now) {
    DelRef();
    if (m_nRefCount > 0) return m_nRefCount;
    m_nRefCount = 0;
    m_fNullRefTime = now;
    m_eStatus = ELoadStatus::Delete;
    // The last requester is gone: a later request must not be served with its parameter.
    DropCallbacks();
    return 0;
}

int LoadAssetInfo::Delete(int nID, float now) {
    DelCallbackParam(nID);
    return Delete(now);
}

void LoadAssetInfo::Reset() {
    m_eStatus = ELoadStatus::Finish;
    m_fNullRefTime = 0;
}

void LoadAssetInfo::UnloadAssetBundle() {
    if (m_www != nullptr) {
        if (auto bundle = m_www->assetBundle()) bundle->Unload(true);
        m_www->Dispose();
        m_www.reset();
    }
    m_resObject.reset();
}
