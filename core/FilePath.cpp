/*
 * Builds path text and reads a resource's kind out of its name. Two roots feed the results: the
 * data folder from engine::DataFolder, and the content root that getDatePath hands to the
 * streaming, install and save paths. GetResourcePath chains the suffix lookup with two folder
 * tables, one for the top folder and one for the package subfolder. A kind that a table does not
 * list yields an empty string, not an error. The functions share no changing state, so they can be
 * called in any order.
 */
#include "core/FilePath.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"

std::string FilePath::PersistentDataPath() {
    return engine::DataFolder::Path().string();
}

std::string FilePath::StreamingAssetsPath() {
    return getDatePath() + "/StreamingAssets";
}

std::string FilePath::GetDataFilePath(const std::string& fileName, bool isReadStreamingAssets) {
    if (isReadStreamingAssets) return StreamingAssetsPath() + "/" + fileName;
    return PersistentDataPath() + "/android/" + fileName;
}

// Cuts at the last underscore, so "Main_Menu_UIPKG" gives "_UIPKG", lowered to "_uipkg", which is
// EAssetType::UI. Max is the answer for an empty name, one without an underscore or an unlisted
// suffix. The match covers the whole tail: "a_txtpkg.bytes" is Max.
EAssetType FilePath::GetAssetType(std::string_view strName) {
    if (strName.empty()) return EAssetType::Max;
    auto pos = strName.rfind('_');
    if (pos == std::string_view::npos) return EAssetType::Max;
    std::string suffix(strName.substr(pos));
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The entries keep their leading underscore, since substr(pos) above keeps it too, and are in
    // lower case to match the lowered suffix.
    static const std::pair<const char*, EAssetType> kSuffixes[] = {
        {"_txtpkg", EAssetType::Txt},         {"_luapkg", EAssetType::Lua},
        {"_uipkg", EAssetType::UI},           {"_musicpkg", EAssetType::Music},
        {"_soundpkg", EAssetType::Sound},     {"_effectpkg", EAssetType::Effect},
        {"_modelpkg", EAssetType::Model},     {"_anipkg", EAssetType::Animation},
        {"_scenepkg", EAssetType::Scene},     {"_iconpkg", EAssetType::Icon},
        {"_versionpkg", EAssetType::Version}, {"_texpkg", EAssetType::Texture},
        {"_moviepkg", EAssetType::Movie},     {"_fontpkg", EAssetType::Font},
        {"_atlaspkg", EAssetType::Atlas},
    };
    for (const auto& [text, type] : kSuffixes) {
        if (suffix == text) return type;
    }
    return EAssetType::Max;
}

bool FilePath::IsSafeRelativePath(std::string_view name) {
    if (name.empty()) return false;
    if (name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Walks the parts between slashes. With "a/" the last round starts at size() and sees an empty
    // part, which substr still permits; start then passes size() and the loop ends. Only a part
    // that is exactly ".." is refused, so "a..b" passes and "a/../b" does not.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// Scene is spelled "Map" here. Lua, Movie, Font and Atlas have no name and give "".
std::string FilePath::GetAssetTypeName(EAssetType eType) {
    switch (eType) {
        case EAssetType::Txt:
            return "Txt";
        case EAssetType::UI:
            return "UI";
        case EAssetType::Music:
            return "Music";
        case EAssetType::Sound:
            return "Sound";
        case EAssetType::Effect:
            return "Effect";
        case EAssetType::Model:
            return "Model";
        case EAssetType::Animation:
            return "Animation";
        case EAssetType::Scene:
            return "Map";
        case EAssetType::Icon:
            return "Icon";
        case EAssetType::Version:
            return "Version";
        case EAssetType::Texture:
            return "Texture";
        default:
            return "";
    }
}

std::string FilePath::GetBuildPath(EAssetType eType) {
    return GetAssetTypeName(eType) + "/";
}

// "main_uipkg" becomes "ResUI" + "/" + "UIPKG/" + the name, so "ResUI/UIPKG/main_uipkg";
// "a_txtpkg" has no second part and becomes "ResTxt/a_txtpkg".
std::string FilePath::GetResourcePath(const std::string& szResName) {
    EAssetType k = GetAssetType(szResName);
    return GetResourceFirstPath(k) + "/" + GetResourceSecPath(k) + szResName;
}

// Entries carry no closing slash, because GetResourcePath adds it.
std::string FilePath::GetResourceFirstPath(EAssetType eType) {
    switch (eType) {
        case EAssetType::Txt:
            return "ResTxt";
        case EAssetType::UI:
            return "ResUI";
        case EAssetType::Music:
            return "ResMusic";
        case EAssetType::Sound:
            return "ResSound";
        case EAssetType::Effect:
            return "ResEffect";
        case EAssetType::Model:
            return "ResModel";
        case EAssetType::Animation:
            return "ResAni";
        case EAssetType::Scene:
            return "ResMap";
        case EAssetType::Icon:
            return "ResIcon";
        case EAssetType::Version:
            return "Version";
        case EAssetType::Texture:
            return "ResUI/Texture";
        case EAssetType::Movie:
            return "ResMovie";
        case EAssetType::Font:
            return "ResFont";
        default:
            return "";
    }
}

// Entries bring their own closing slash, so an empty one adds nothing to the joined path.
std::string FilePath::GetResourceSecPath(EAssetType eType) {
    switch (eType) {
        case EAssetType::UI:
            return "UIPKG/";
        case EAssetType::Effect:
            return "EffectPKG/";
        case EAssetType::Model:
            return "ModelPKG/";
        case EAssetType::Scene:
            return "MapPKG/";
        case EAssetType::Version:
            return "Version/";
        default:
            return "";
    }
}

// The lower-case "res" matters: on a case-sensitive file system "resTxt" and the "ResTxt" of
// GetResourceFirstPath are different folders.
std::string FilePath::GetDocumentResource(EAssetType eType) {
    switch (eType) {
        case EAssetType::Txt:
            return "resTxt/";
        case EAssetType::Effect:
        case EAssetType::Model:
        case EAssetType::Animation:
        case EAssetType::Scene:
            return "resScene/";
        case EAssetType::Icon:
            return "resIcon/";
        case EAssetType::Texture:
            return "Texture_5th/";
        case EAssetType::Movie:
            return "resBundle/";
        default:
            return "";
    }
}

// This build runs on desktop Linux: the "other platform" forms apply.
std::string FilePath::GetInstallPath(EAssetType /*eType*/) {
    return "file://" + getDatePath() + "/Resources/ResTxt/";
}

std::string FilePath::GetSavePath(bool bWWW) {
    std::string path = getDatePath() + "/StreamingAssets/Web/";
    return bWWW ? "file://" + path : path;
}

std::string FilePath::GetSavePath(EAssetType eType, bool bWWW) {
    return GetSavePath(bWWW) + GetAssetTypeName(eType) + "/";
}

std::string FilePath::getDatePath() {
    return engine::Resources::contentRoot().string();
}
