#pragma once

#include <string>
#include <string_view>

#include "core/EAssetType.h"

// Where the game's files live, and a resource's kind from its name.
class FilePath {
public:
    // Data folder (persistent data folder + "/android/") + fileName; with the
    // flag, the streaming folder + fileName. Builds the text only.
    static std::string GetDataFilePath(const std::string& fileName, bool isReadStreamingAssets = false);
    static std::string PersistentDataPath();
    static std::string StreamingAssetsPath();

    // The kind from the suffix after the last underscore ("_txtpkg" ...), any case.
    static EAssetType GetAssetType(std::string_view strName);

    // False for names that could leave the folder they are looked up in:
    // empty, absolute, with a ".." part, a backslash or a NUL.
    static bool IsSafeRelativePath(std::string_view name);

    static std::string GetAssetTypeName(EAssetType eType);
    static std::string GetBuildPath(EAssetType eType);
    static std::string GetBuildPath() { return ""; }
    static std::string GetResourcePath(const std::string& szResName);
    static std::string GetResourceFirstPath(EAssetType eType);
    static std::string GetResourceSecPath(EAssetType eType);
    static std::string GetDocumentResource(EAssetType eType);
    static std::string GetInstallPath(EAssetType eType);
    static std::string GetSavePath(bool bWWW);
    static std::string GetSavePath(EAssetType eType, bool bWWW);
    static std::string getDatePath();
};
