/*
 * Maps resource names to their dependencies and keeps one DependResource record per requested
 * load. The manifest has to be parsed before CreateResource is called, since the dependencies are
 * looked up at that moment and later parsing does not change loads already started.
 * ReleaseResource takes a record out and lets it release what it loaded.
 */
#include "core/DependResourceManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/FilePath.h"
#include "core/FileUtils.h"
#include "core/GlobalVariable.h"
#include "core/ResourceManager.h"
#include "core/TextUtil.h"
#include "engine/core/Log.h"

void DependResourceManager::CreateResource(const std::string& name, std::function<void()> loadback) {
    std::vector<std::string> depends;
    // Outside bundle mode, or for a name the manifest lacks, depends stays empty and the resource
    // is loaded directly.
    if (ResourceManager::isUseBundle) {
        auto it = m_dependsData.find(name);
        if (it != m_dependsData.end()) depends = it->second;
    }
    // Stored before the loads start, so that the record exists when they arrive.
    dependList.push_back(nullptr);
    auto& slot = dependList.back();
    slot = std::make_unique<DependResource>(name, std::move(depends), std::move(loadback));
}

void DependResourceManager::ReleaseResource(const std::string& name) {
    auto it = std::find_if(dependList.begin(), dependList.end(),
                           [&](const auto& r) { return r && r->resourceName() == name; });
    if (it == dependList.end()) return;
    // Taken out before the release, so the list no longer shows the record if that call leads back
    // here. The record dies at the end of this function, which also silences its pending
    // dependency callbacks.
    std::unique_ptr<DependResource> record = std::move(*it);
    dependList.erase(it);
    record->ReleaseResource();
}

void DependResourceManager::InitDependInfo() {
    // The update flow unpacks this file: it is read as the bytes it holds, with no guess at its encoding.
    const std::string path = FilePath::GetDataFilePath(GlobalVariable::Resource_AssetBundle_Depends_Name);
    std::string text;
    // A missing file, a failed read and an empty file all leave text empty and end in the warning
    // below.
    if (FileUtils::FileExists(path)) {
        if (const auto bytes = FileUtils::LoadByteFile(path)) text.assign(bytes->begin(), bytes->end());
    }
    if (text.empty()) {
        engine::Log::Warning("DependResourceManager   data==null");
        return;
    }
    ParseDependInfo(text);
}

void DependResourceManager::ParseDependInfo(const std::string& text) {
    for (const std::string& record : TextUtil::ConventString2StringBySplitSign(text, '$')) {
        auto parts = TextUtil::ConventString2StringBySplitSign(record, ':');
        const std::string& name = parts[0];
        std::vector<std::string> depends;
        // A record "menu:font#icons" gives menu the dependencies font and icons; one without ':'
        // is stored with an empty list.
        if (parts.size() > 1) depends = TextUtil::ConventString2StringBySplitSign(parts[1], '#');
        bool safe = name.empty() || FilePath::IsSafeRelativePath(name);
        // One refused dependency drops the whole record, not just that entry. Empty names skip the
        // path check.
        for (const auto& d : depends) safe = safe && (d.empty() || FilePath::IsSafeRelativePath(d));
        if (!safe) {
            engine::Log::Error("DependResourceManager refused an unsafe name in the manifest");
            continue;
        }
        // Tested first because emplace would silently keep the old entry. The map is not cleared
        // between calls, so parsing the same manifest twice throws as well.
        if (m_dependsData.count(name) != 0) {
            throw std::runtime_error("An item with the same key has already been added. Key: " + name);
        }
        m_dependsData.emplace(name, std::move(depends));
    }
}
