/*
 * Forwards requests from the world rules to the engine and the data tables, keeping no state of
 * its own. Config rows travel as raw pointers: a caller fetches a row by id and hands it back to
 * the row accessors, which accept null and answer with a default, so a failed lookup can be passed
 * straight on. Names are picked by a language number: 1 and 2 have their own columns, and every
 * other number falls through to the `_en` one.
 */
#include "world/WorldServices.h"

#include <fstream>
#include <iterator>

#include "core/FilePath.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "tables/DataManager.h"
#include "tables/ItemConfig.h"
#include "tables/Language.h"
#include "tables/NameConfig.h"
#include "tables/SceneConfig.h"

int WorldServices::Range(int min, int max) {
    return engine::Random::Range(min, max);
}

void WorldServices::LogError(const std::string& message) {
    engine::Log::Error(message);
}

// Zero is handed over as the fallback, so a result of 0 does not tell a caller whether the key was
// ever set.
int WorldServices::GetInt(const std::string& key) {
    return engine::Settings::GetInt(key, 0);
}

void WorldServices::SetInt(const std::string& key, int value) {
    engine::Settings::SetInt(key, value);
}

std::string WorldServices::DataFilePath(const std::string& fileName) {
    return FilePath::GetDataFilePath(fileName, false);
}

// The slash test narrows a relative path to a single name: "a/b" is refused here even if the path
// check accepts it.
bool WorldServices::IsSafeFileName(const std::string& fileName) {
    return FilePath::IsSafeRelativePath(fileName) && fileName.find('/') == std::string::npos;
}

// `out` keeps its old content when the file cannot be opened. Once it is open the content is
// replaced, and an empty file gives an empty vector and true.
bool WorldServices::ReadFile(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WorldServices::WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes,
                                    int& errorNumber) {
    std::error_code ec;
    // The temporary file is made beside `path`, so the folder has to exist before the write. This
    // overload reports a filesystem error through `ec` instead of throwing.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // The view borrows the vector's memory without copying it, so `bytes` must stay unchanged
    // until Write returns.
    std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return engine::AtomicFile::Write(path, view, errorNumber);
}

// `out` is assigned only on success; after false it still holds what the caller put there.
bool WorldServices::ReadContentText(const std::string& relative, std::string& out) {
    auto text = engine::Resources::LoadText(relative);
    if (!text) return false;
    out = std::move(*text);
    return true;
}

int WorldServices::LanguageType() {
    return Language::Type;
}

std::string WorldServices::GetLanguage(int id) {
    return Language::GetLanguage(id);
}

std::string WorldServices::GetAttStr(int i) {
    // Only 1 to 8 reach the text lookup; 0 or 9 gives an empty string.
    if (i < 1 || i > 8) return std::string();
    return Language::GetAttStr(i);
}

const ItemConfig* WorldServices::GetItemConfig(int id) {
    return DataManager::Instance().GetItemConfig(id);
}

int WorldServices::ItemType(const ItemConfig* row) {
    return row ? row->Type() : 0;
}

int WorldServices::ItemSubType(const ItemConfig* row) {
    return row ? row->Sub_type() : 0;
}

int WorldServices::ItemAtt(const ItemConfig* row, int index) {
    if (!row || index < 0) return 0;
    const auto& att = row->Att_value();
    // With three entries, index 2 gives the last one and index 3 gives 0.
    return static_cast<size_t>(index) < att.size() ? att[static_cast<size_t>(index)] : 0;
}

std::vector<int> WorldServices::ItemAttList(const ItemConfig* row) {
    if (!row) return {};
    const auto& att = row->Att_value();
    return std::vector<int>(att.begin(), att.end());
}

std::string WorldServices::ItemIcon(const ItemConfig* row) {
    return row ? row->Icon() : std::string();
}

std::string WorldServices::ItemName(const ItemConfig* row, int language) {
    if (!row) return std::string();
    if (language == 1) return row->Name();
    if (language == 2) return row->Name_hk();
    return row->Name_en();
}

const SceneConfig* WorldServices::GetSceneConfig(int id) {
    return DataManager::Instance().GetSceneConfig(id);
}

std::vector<int> WorldServices::GetSceneIdsByMap(int mapid) {
    std::vector<int> ids;
    for (const auto* row : DataManager::Instance().GetSceneListByMap(mapid)) ids.push_back(row->Id());
    return ids;
}

int WorldServices::SceneMapId(const SceneConfig* row) {
    return row ? row->Map_id() : 0;
}
int WorldServices::SceneType(const SceneConfig* row) {
    // A missing row counts as type 1, unlike the neighbouring number accessors, which give 0.
    return row ? row->Type() : 1;
}
int WorldServices::SceneDanger(const SceneConfig* row) {
    return row ? row->Danger() : 0;
}
int WorldServices::SceneMaxWeapon(const SceneConfig* row) {
    return row ? row->Max_weapon() : 0;
}

std::string WorldServices::SceneName(const SceneConfig* row, int language) {
    if (!row) return std::string();
    if (language == 1) return row->Name();
    if (language == 2) return row->Name_hk();
    return row->Name_en();
}

const NameConfig* WorldServices::GetNameConfig(int id) {
    return DataManager::Instance().GetNameConfig(id);
}

std::string WorldServices::NamePart(const NameConfig* row, int part, int language) {
    if (!row) return std::string();
    // Any part other than 1 selects the second column, so 0 or 3 reads the same text as 2.
    if (language == 1) return part == 1 ? row->Name1_zh() : row->Name2_zh();
    if (language == 2) return part == 1 ? row->Name1_hk() : row->Name2_hk();
    return part == 1 ? row->Name1_en() : row->Name2_en();
}
