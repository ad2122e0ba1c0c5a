#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ItemConfig;
class NameConfig;
class SceneConfig;

// The world rules' one door to the engine (random source, log, settings, files) and to the
// tables and texts. Row accessors take the row pointer as the tables give it.
class WorldServices {
public:
    // Text ids used by the world rules.
    static constexpr int kTextScout = 4;
    static constexpr int kTextSearch = 5;
    static constexpr int kTextRecruit = 6;
    static constexpr int kTextWayOut = 59;
    static constexpr int kTextNewLeader = 62;
    static constexpr int kTextType = 161;
    static constexpr int kTextDamage = 162;
    static constexpr int kTextHungry = 306;
    static constexpr int kTextSaveDiskFull = 1085;
    static constexpr int kTextSaveNotWritable = 1086;
    static constexpr int kTextSaveFailed = 1087;

    // The engine's uniform integer, max exclusive.
    static int Range(int min, int max);
    static void LogError(const std::string& message);

    static int GetInt(const std::string& key);
    static void SetInt(const std::string& key, int value);

    // The save folder followed by the file name.
    static std::string DataFilePath(const std::string& fileName);
    // A plain file name that stays inside the folder it is looked up in.
    static bool IsSafeFileName(const std::string& fileName);
    static bool ReadFile(const std::string& path, std::vector<uint8_t>& out);
    // Writes a temporary file beside `path` and renames it over `path`; on failure `errorNumber`
    // holds the errno of the step that failed.
    static bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes,
                                int& errorNumber);
    // A text file of the content folder.
    static bool ReadContentText(const std::string& relative, std::string& out);

    static int LanguageType();
    static std::string GetLanguage(int id);
    // Name of attribute entry i; empty for entries without a name.
    static std::string GetAttStr(int i);

    static const ItemConfig* GetItemConfig(int id);
    static int ItemType(const ItemConfig* row);
    static int ItemSubType(const ItemConfig* row);
    // Entry `index` of the row's attribute list; 0 when the row or the entry is missing.
    static int ItemAtt(const ItemConfig* row, int index);
    static std::vector<int> ItemAttList(const ItemConfig* row);
    static std::string ItemIcon(const ItemConfig* row);
    static std::string ItemName(const ItemConfig* row, int language);

    static const SceneConfig* GetSceneConfig(int id);
    static std::vector<int> GetSceneIdsByMap(int mapid);
    static int SceneMapId(const SceneConfig* row);
    static int SceneType(const SceneConfig* row);
    static int SceneDanger(const SceneConfig* row);
    static int SceneMaxWeapon(const SceneConfig* row);
    static std::string SceneName(const SceneConfig* row, int language);

    static const NameConfig* GetNameConfig(int id);
    // Name part 1 or 2 of the row in the language's column.
    static std::string NamePart(const NameConfig* row, int part, int language);
};
