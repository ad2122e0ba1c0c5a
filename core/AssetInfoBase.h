/*
 * Keeps the record of one cached asset behind plain getters and setters that check nothing, so the
 * rules on when states and counts change lie with the callers.
 */
#pragma once

#include <memory>
#include <string>

#include "core/AssetDownload.h"
#include "core/EAssetType.h"
#include "core/ELoadStatus.h"
#include "core/LoadedAsset.h"

// A cached asset's name, state, kind, reference count and object.
class AssetInfoBase {
public:
    virtual ~AssetInfoBase() = default;

    const std::string& Name() const { return m_strName; }
    void SetName(const std::string& name) { m_strName = name; }
    ELoadStatus LoadStatus() const { return m_eStatus; }
    void SetLoadStatus(ELoadStatus status) { m_eStatus = status; }
    EAssetType AssetType() const { return m_eType; }
    void SetAssetType(EAssetType type) { m_eType = type; }
    const std::shared_ptr<LoadedAsset>& resObject() const { return m_resObject; }
    // Swapping the object frees the old one only when no other shared_ptr still holds it.
    void SetResObject(std::shared_ptr<LoadedAsset> object) { m_resObject = std::move(object); }
    // The streamed read of the asset (streamed loads only).
    const std::shared_ptr<AssetDownload>& www() const { return m_www; }
    void SetWww(std::shared_ptr<AssetDownload> www) { m_www = std::move(www); }
    int RefCount() const { return m_nRefCount; }
    void AddRef() { ++m_nRefCount; }
    // Does not stop at zero, so each call must match an earlier AddRef.
    void DelRef() { --m_nRefCount; }

    // Request ids: 1, 2, 3 ... for the whole process.
    static int MakeID() { return ++s_nIDs; }

protected:
    // One plain counter for all instances, so ids stay unique across assets as long as the calls
    // come from one thread.
    static inline int s_nIDs = 0;
    std::string m_strName;
    ELoadStatus m_eStatus = ELoadStatus::Max;
    EAssetType m_eType = EAssetType::Max;
    int m_nRefCount = 0;
    std::shared_ptr<LoadedAsset> m_resObject;
    std::shared_ptr<AssetDownload> m_www;
};
