/*
 * Loads four tables at start-up and answers lookups on them. LoadAllData stores the source, the
 * callback and a zero count, then makes one request per resource name. Each finished request
 * enters LoadTxtCallBack, which turns the name back into an ETXT_NAME, has the matching loader
 * parse the bytes and counts the success; the fourth one runs the stored callback. The getters
 * reach the loaders through GetDataBase and a cast.
 */
#include "tables/DataManager.h"

#include <exception>
#include <filesystem>

#include "core/FilePath.h"
#include "core/FileUtils.h"
#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "tables/ItemDataBase.h"
#include "tables/Language.h"
#include "tables/LanguageDataBase.h"
#include "tables/NameDataBase.h"
#include "tables/ResourceTableSource.h"
#include "tables/SceneDataBase.h"
#include "tables/TableSource.h"

// The order must match the values of ETXT_NAME, because FindEnum returns the position and
// LoadTxtCallBack casts it to the enum.
const std::array<std::string, 4> DataManager::TXT_NAME_ARRAY = {"ItemConfig_txtpkg", "LanguageConfig_txtpkg",
                                                                "SceneConfig_txtpkg", "NameConfig_txtpkg"};

// Each key must hold the loader type that the getters cast to; static_cast makes no check at run
// time.
DataManager::DataManager() {
    m_TxtDic[ETXT_NAME::ItemConfig] = std::make_unique<ItemDataBase>();
    m_TxtDic[ETXT_NAME::LanguageConfig] = std::make_unique<LanguageDataBase>();
    m_TxtDic[ETXT_NAME::SceneConfig] = std::make_unique<SceneDataBase>();
    m_TxtDic[ETXT_NAME::NameConfig] = std::make_unique<NameDataBase>();
}

void DataManager::LoadAllData(ResourceLoadFinish callBack) {
    // Static because m_Source keeps its address after this call returns, and the request callbacks
    // still read through it.
    static ResourceTableSource resources;
    LoadAllData(resources, std::move(callBack));
}

void DataManager::LoadAllData(TableSource& source, ResourceLoadFinish callBack) {
    const std::string folder = FilePath::GetDataFilePath("", false);
    try {
        FileUtils::ensureFolder(folder);
    } catch (const std::filesystem::filesystem_error& e) {
        engine::FatalError::Raise(engine::FatalError::Kind::DataFolderUnusable, folder, e.code().message());
        return;
    }
    // State is set before the first request, so a callback that arrives while the loop is running
    // already finds its source and a count that starts from zero.
    m_Source = &source;
    m_LoadAllDataCallBack = std::move(callBack);
    m_iLoadCount = 0;
    for (const std::string& name : TXT_NAME_ARRAY) {
        source.Request(
            name, [this](int32_t resid, const std::string& param) { LoadTxtCallBack(resid, param); }, name);
    }
}

void DataManager::LoadTxtCallBack(int32_t, const std::string& param) {
    if (param.empty()) {
        engine::Log::Error("Load txtname is null!");
        return;
    }
    try {
        std::optional<TableBytes> bytes;
        if (m_Source != nullptr) bytes = m_Source->Bytes(param);
        int32_t key = FindEnum(param);
        // An unknown name gives 4, which is ETXT_NAME::Max and no key of the map, so it ends in
        // the log branch below.
        auto it = m_TxtDic.find(static_cast<ETXT_NAME>(key));
        if (it == m_TxtDic.end()) {
            engine::Log::Error("Load txt " + param + ": no table of this name");
            return;
        }
        // The relabelling cache points into the text table that is about to be replaced.
        if (it->first == ETXT_NAME::LanguageConfig) Language::changList.clear();
        // Null tells the loader that there are no bytes. Otherwise the pointer is to the local
        // optional and is good only during this call.
        it->second->Parse(bytes ? &*bytes : nullptr);
        ++m_iLoadCount;
        // The count is 4 after the fourth success, the first value above 3. A Parse that throws
        // skips the increment, so the count falls short.
        if (m_iLoadCount > 3 && m_LoadAllDataCallBack) m_LoadAllDataCallBack(std::any());
    } catch (const std::exception& e) {
        engine::Log::Error("Load txt " + param + " failed: " + e.what());
        // Start-up cannot go on without every table.
        engine::FatalError::Raise(engine::FatalError::Kind::ContentUnusable,
                                  m_Source != nullptr ? m_Source->FileOf(param) : param,
                                  std::string("damaged: ") + e.what());
    }
}

int32_t DataManager::FindEnum(const std::string& szTxtName) {
    for (size_t i = 0; i < TXT_NAME_ARRAY.size(); ++i) {
        if (TXT_NAME_ARRAY[i] == szTxtName) return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(ETXT_NAME::Max);
}

// Uses find and not operator[], so a name without a loader yields null and adds no entry to the
// map.
AbstractDataBase* DataManager::GetDataBase(ETXT_NAME name) const {
    auto it = m_TxtDic.find(name);
    return it == m_TxtDic.end() ? nullptr : it->second.get();
}

ItemConfig* DataManager::GetItemConfig(int32_t iID) const {
    return static_cast<ItemDataBase*>(GetDataBase(ETXT_NAME::ItemConfig))->GetData(iID);
}

ItemConfigTable* DataManager::GetItemTable() const {
    return static_cast<ItemDataBase*>(GetDataBase(ETXT_NAME::ItemConfig))->GetData();
}

LanguageConfig* DataManager::GetLanguageConfig(int32_t iID) const {
    return static_cast<LanguageDataBase*>(GetDataBase(ETXT_NAME::LanguageConfig))->GetData(iID);
}

LanguageConfigTable* DataManager::GetLanguageTable() const {
    return static_cast<LanguageDataBase*>(GetDataBase(ETXT_NAME::LanguageConfig))->GetData();
}

SceneConfig* DataManager::GetSceneConfig(int32_t iID) const {
    return static_cast<SceneDataBase*>(GetDataBase(ETXT_NAME::SceneConfig))->GetData(iID);
}

std::vector<SceneConfig*> DataManager::GetSceneListByMap(int32_t id) const {
    return static_cast<SceneDataBase*>(GetDataBase(ETXT_NAME::SceneConfig))->GetSceneListByMap(id);
}

NameConfig* DataManager::GetNameConfig(int32_t iID) const {
    return static_cast<NameDataBase*>(GetDataBase(ETXT_NAME::NameConfig))->GetData(iID);
}
