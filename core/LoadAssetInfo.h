#pragma once

#include <map>
#include <memory>

#include "core/AssetInfoBase.h"
#include "core/LoadAssetCallback.h"
#include "core/LoadResourceCallback.h"

// One cached asset, or one under a streamed read, with the request holder that waits for its delivery.
class LoadAssetInfo : public AssetInfoBase {
public:
    float NullRefTime() const { return m_fNullRefTime; }
    bool BundleRes() const { return m_bBundleRes; }
    void SetBundleRes(bool bundle) { m_bBundleRes = bundle; }

    // Adds one reference and gives a new request id; the holder is kept only
    // while no other holder waits.
    int AddCallbackParam(std::shared_ptr<LoadResourceCallback> holder);
    int AddCallbackParam(std::shared_ptr<LoadAssetCallback> holder);
    void DelCallbackParam(int nID);
    int HolderCount() const {
        return static_cast<int>(m_mapResourceCallbackList.size() + m_mapAssetCallbackList.size());
    }

    void HandleProgress();
    void HandleFinish();
    // Drops the waiting holders without calling them.
    void DropCallbacks() {
        m_mapResourceCallbackList.clear();
        m_mapAssetCallbackList.clear();
    }

    // Takes one reference; with none left the asset is marked unused at `now`
    // and the waiting holder goes too. Returns the references left.
    int Delete(float now);
    int Delete(int nID, float now);
    // Back in use after being unused.
    void Reset();
    void UnloadAssetBundle();

private:
    float m_fNullRefTime = 0;
    bool m_bBundleRes = false;
    std::map<int, std::shared_ptr<LoadAssetCallback>> m_mapAssetCallbackList;
    std::map<int, std::shared_ptr<LoadResourceCallback>> m_mapResourceCallbackList;
};
