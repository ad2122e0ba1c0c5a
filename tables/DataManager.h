#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ResourceData.h"
#include "core/Singleton.h"
#include "tables/AbstractDataBase.h"
#include "tables/ItemConfigTable.h"
#include "tables/LanguageConfigTable.h"
#include "tables/NameConfigTable.h"
#include "tables/SceneConfigTable.h"

class TableSource;

// The four tables loaded at start-up.
enum class ETXT_NAME : int32_t {
    ItemConfig = 0,
    LanguageConfig = 1,
    SceneConfig = 2,
    NameConfig = 3,
    Max = 4
};

// Owns the loaders of the start-up tables, loads them once and answers lookups by id. Lookups never
// log; a missing row gives none.
class DataManager : public Singleton<DataManager> {
public:
    // Resource names of the tables, by ETXT_NAME.
    static const std::array<std::string, 4> TXT_NAME_ARRAY;

    // Requests the four tables from the resource manager; `callBack` runs once, with an empty
    // parameter, when the fourth table has been decoded. A table that fails to decode is logged and
    // not counted, so the callback never runs.
    void LoadAllData(ResourceLoadFinish callBack);
    // The same from another source, which must outlive the loading.
    void LoadAllData(TableSource& source, ResourceLoadFinish callBack);
    // The finish callback of each table request; `param` is the resource name.
    void LoadTxtCallBack(int32_t resid, const std::string& param);

    // Index of the name in TXT_NAME_ARRAY, or 4.
    static int32_t FindEnum(const std::string& szTxtName);

    ItemConfig* GetItemConfig(int32_t iID) const;
    ItemConfigTable* GetItemTable() const;
    LanguageConfig* GetLanguageConfig(int32_t iID) const;
    LanguageConfigTable* GetLanguageTable() const;
    SceneConfig* GetSceneConfig(int32_t iID) const;
    // A new list of the map's points in table order; empty when the map has none.
    std::vector<SceneConfig*> GetSceneListByMap(int32_t id) const;
    NameConfig* GetNameConfig(int32_t iID) const;

    // Tables decoded since the last LoadAllData.
    int32_t LoadCount() const { return m_iLoadCount; }
    AbstractDataBase* GetDataBase(ETXT_NAME name) const;

private:
    friend class Singleton<DataManager>;
    DataManager();

    std::map<ETXT_NAME, std::unique_ptr<AbstractDataBase>> m_TxtDic;
    int32_t m_iLoadCount = 0;
    ResourceLoadFinish m_LoadAllDataCallBack;
    TableSource* m_Source = nullptr;
};
