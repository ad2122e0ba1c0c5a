#include "platform/UpdataDataManger.h"

#include <filesystem>
#include <stdexcept>

#include "core/FilePath.h"
#include "core/FileUtils.h"
#include "engine/core/Log.h"
#include "platform/DownLoadHelper.h"
#include "platform/HttpClient.h"
#include "platform/UnpackTarget.h"
#include "tables/DataManager.h"

namespace {

bool IsTableName(const std::string& stem) {
    for (const auto& n : DataManager::TXT_NAME_ARRAY) {
        if (n == stem) return true;
    }
    return false;
}

}  // namespace

std::string UpdataDataManger::LocalListPath() const {
    return FilePath::GetDataFilePath(localres + md5File);
}

void UpdataDataManger::StartCheckDataUpdate(const std::string& URL) {
    UpdateURL = URL;
    const std::string path = LocalListPath();
    const std::string server = GetServerfile(UpdateURL + "/" + md5File);
    std::string local;
    if (FileUtils::FileExists(path)) {
        local = VersionList::ReadFile(path);
    } else {
        FileUtils::ensureFolder(path);
    }
    CheckUpdataFile(server, local);
}

std::string UpdataDataManger::GetServerfile(const std::string&) {
    return "";
}

void UpdataDataManger::CheckUpdataFile(const std::string& serverdata, const std::string& localdata) {
    try {
        Compare(serverdata, localdata);
    } catch (const std::exception& e) {
        // A broken list stops the check before anything is fetched.
        engine::Log::Exception(std::string("CheckUpdataFile: ") + e.what());
    }
}

void UpdataDataManger::Compare(const std::string& serverdataIn, const std::string& localdata) {
    if (serverdataIn.empty()) {
        engine::Log::Error(" httperror   url=" + HttpClient::LogSafeUrl(UpdateURL));
        return;
    }
    std::string serverdata = serverdataIn;
    if (serverdata.back() == '#') serverdata.pop_back();
    localVersionData.Clear();
    updateVersionData.Clear();
    const auto serverEntries = VersionList::Split(serverdata, '#');
    const UnpackTarget folder(FilePath::GetDataFilePath(localres));
    VersionList found;
    if (localdata.empty()) {
        for (const auto& entry : serverEntries) {
            const auto parts = VersionList::Split(entry, ':');
            if (parts.size() == 2) found.Add(parts[0], parts[1]);
        }
    } else {
        VersionList local;
        for (const auto& entry : VersionList::Split(localdata, '#')) {
            const auto parts = VersionList::Split(entry, ':');
            if (parts.size() < 2) throw std::runtime_error("local digest entry without ':': " + entry);
            local.Add(parts[0], parts[1]);
        }
        for (const auto& entry : serverEntries) {
            const auto parts = VersionList::Split(entry, ':');
            if (parts.size() < 2) continue;
            const std::string& name = parts[0];
            if (name.find(".bytes") != std::string::npos && !IsTableName(name.substr(0, name.find('.'))))
                continue;
            const std::string* have = local.Find(name);
            const auto path = folder.Resolve(name);
            if (!path || !FileUtils::FileExists(path->string()) || have == nullptr || *have != parts[1]) {
                found.Add(name, parts[1]);
            }
        }
        localVersionData = local;
    }
    // Names that could leave the folder are refused before anything is fetched.
    for (const auto& [name, digest] : found.Entries()) {
        std::string why = "not printable text";
        if (!VersionList::IsPrintableName(name) || !folder.Resolve(name, &why)) {
            engine::Log::Error("CheckUpdataFile: refused name \"" + name + "\": " + why);
            continue;
        }
        updateVersionData.Add(name, digest);
    }
    maxDataNum = static_cast<int32_t>(updateVersionData.Count());
    updateDataNameList.clear();
    for (const auto& [name, digest] : updateVersionData.Entries()) {
        if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".lua") == 0) {
            updateDataNameList.push_back(name.substr(0, name.size() - 4));
        }
    }
    DownLoadData(updateVersionData);
}

void UpdataDataManger::DownLoadData(VersionList& fileList) {
    if (fileList.Empty()) return;
    const auto [name, digest] = fileList.Front();
    const std::string url = UpdateURL + "/" + HttpClient::EscapePath(name);
    saveLocalVersion(name, kPendingDigest);
    const std::string target = FilePath::GetDataFilePath(localres + name);
    FileUtils::DeleteFile(target);
    DownLoadHelper* helper = DownLoadHelper::GetInstance();
    if (helper == nullptr) return;
    VersionList* list = &fileList;
    helper->StartDownload(
        url, target, target,
        [this, list, name = name, digest = digest, url](bool ok) {
            if (!ok) {
                engine::Log::Error("DownLoadData   error " + HttpClient::LogSafeUrl(url));
                return;
            }
            saveLocalVersion(name, digest);
            list->Remove(name);
            DownLoadData(*list);
        },
        [this](const std::string& tip, float progress) { sendLoadingEvent(tip, progress); });
}

void UpdataDataManger::saveLocalVersion(const std::string& name, const std::string& md5) {
    localVersionData.Set(name, md5);
    FileUtils::SaveStringFile(LocalListPath(), localVersionData.Write());
}
