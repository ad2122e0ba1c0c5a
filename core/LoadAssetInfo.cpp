#include "core/LoadAssetInfo.h"

int LoadAssetInfo::AddCallbackParam(std::shared_ptr<LoadResourceCallback> holder) {
    AddRef();
    int id = MakeID();
    if (holder != nullptr && m_mapResourceCallbackList.empty()) {
        m_mapResourceCallbackList[id] = std::move(holder);
    }
    return id;
}

void LoadAssetInfo::DelCallbackParam(int nID) {
    m_mapResourceCallbackList.erase(nID);
}

void LoadAssetInfo::HandleProgress() {
    auto holders = m_mapResourceCallbackList;
    for (const auto& [id, holder] : holders) {
        if (holder->m_LoadProgressCallback) {
            holder->m_LoadProgressCallback(m_eType, m_strName, 1.0f, id, holder->m_CallbackParam);
        }
    }
}

void LoadAssetInfo::HandleFinish() {
    auto holders = m_mapResourceCallbackList;
    auto object = m_resObject;
    for (const auto& [id, holder] : holders) {
        if (holder->m_LoadFinishCallback) {
            holder->m_LoadFinishCallback(m_eType, m_strName, object, id, holder->m_CallbackParam);
        }
    }
    m_mapResourceCallbackList.clear();
}

int LoadAssetInfo::Delete(float now) {
    DelRef();
    if (m_nRefCount > 0) return m_nRefCount;
    m_nRefCount = 0;
    m_fNullRefTime = now;
    m_eStatus = ELoadStatus::Delete;
    // The last requester is gone: a later request must not be served with its parameter.
    m_mapResourceCallbackList.clear();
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
    m_resObject.reset();
}
