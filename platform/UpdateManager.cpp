#include "platform/UpdateManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/DependResourceManager.h"
#include "core/FilePath.h"
#include "core/FileUtils.h"
#include "core/GlobalVariable.h"
#include "core/TimerManager.h"
#include "engine/core/Log.h"
#include "platform/DownLoadHelper.h"
#include "platform/HttpClient.h"
#include "platform/UnpackTarget.h"
#include "platform/UpdataDataManger.h"

namespace {

void After(float seconds, TimerTickCallback callback) {
    TimerManager::Instance().Schedule(seconds, callback, true);
}

// Replies nested deeper than this are not written back out (writing is recursive).
constexpr size_t kMaxLoggedDepth = 64;

// The deepest bracket nesting of a text, brackets inside strings counted too: never less than the
// nesting of the JSON in it.
size_t BracketDepth(const std::string& text) {
    size_t depth = 0;
    size_t deepest = 0;
    for (char c : text) {
        if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

// A version reply as it may be logged. A reply that parses is written out again, so that no escape
// ("\/", "\u002f") can hide a URL from the cutting, and its archive URL is cut however it is spelled.
std::string LogSafeReply(const std::string& info) {
    if (BracketDepth(info) > kMaxLoggedDepth) {
        return "(" + std::to_string(info.size()) + " bytes, nested too deep to show)";
    }
    nlohmann::json reply = nlohmann::json::parse(info, nullptr, false);
    if (reply.is_discarded()) return HttpClient::LogSafeText(info);
    if (reply.is_object()) {
        auto url = reply.find("url");
        if (url != reply.end() && url->is_string()) *url = HttpClient::LogSafeUrl(url->get<std::string>());
    }
    return HttpClient::LogSafeText(reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

void UpdateManager::CheckResource(const std::string& url) {
    UpdateResUrl = url;
    After(0.5f, TimerTickCallback(this, &UpdateManager::OnCheckResourceDelay));
}

void UpdateManager::OnCheckResourceDelay(Timer* timer) {
    TimerManager::Instance().Dispose(timer);
    CheckResourceUnZip();
}

void UpdateManager::OnCheckClientDelay(Timer* timer) {
    TimerManager::Instance().Dispose(timer);
    CheckClientAndRes();
}

void UpdateManager::OnVersionDownloadedDelay(Timer* timer) {
    TimerManager::Instance().Dispose(timer);
    CheckClientAndRes();
}

void UpdateManager::CheckResourceUnZip() {
    if (FileUtils::FileExists(FilePath::GetDataFilePath(GlobalVariable::Resource_AssetBundle_Info_Name))) {
        preLoadResource();
        After(1.0f, TimerTickCallback(this, &UpdateManager::OnCheckClientDelay));
        return;
    }
    FileUtils::ensureFolder(FilePath::GetDataFilePath(""));
    if (DownLoadHelper* helper = DownLoadHelper::GetInstance()) helper->DoAndroidPreDeCompression();
}

void UpdateManager::UnZipResource(bool isStringAssets) {
    if (reUnzip) return;
    isFifstUnZip = true;
    reUnzip = true;
    DownLoadHelper* helper = DownLoadHelper::GetInstance();
    if (helper == nullptr) return;
    helper->StartUnZip(
        FilePath::GetDataFilePath("Resource.zip", isStringAssets), FilePath::GetDataFilePath(""),
        [this](bool ok) {
            if (!ok) return;
            CheckResourceUnZip();
            FileUtils::DeleteFile(FilePath::GetDataFilePath("Resource.zip"));
        },
        [this](const std::string& tip, float p) { sendLoadingEvent(tip, p); }, false);
}

void UpdateManager::preLoadResource() {
    if (bPreLoad) return;
    bPreLoad = true;
    // The loader never works from asset bundles here, so no fonts or atlases are requested up front.
    DependResourceManager::Instance().InitDependInfo();
}

void UpdateManager::CheckClientAndRes() {
    if (UpdateResUrl.empty()) return;
    NewCheckClientAndRes();
}

void UpdateManager::NewCheckClientAndRes() {
    const std::string info = UpdataDataManger::Instance().GetServerfile(UpdateResUrl + "/version.txt");
    (void)info;
    engine::Log::Error("backInfo");
}

void UpdateManager::CheckBack(const std::string& info) {
    engine::Log::Error("checkBack info=" + LogSafeReply(info));
    nlohmann::json reply;
    try {
        reply = nlohmann::json::parse(info);
        if (!reply.is_object()) throw std::runtime_error("version reply is not an object");
        const auto& ret = reply.at("ret");
        if (!ret.is_number_integer()) throw std::runtime_error("\"ret\" is not an integer");
        clientRet = static_cast<int32_t>(ret.get<int64_t>());
    } catch (const std::exception& e) {
        // A parse error quotes the last token it read, which may be a URL.
        engine::Log::Exception("CheckBack: " + HttpClient::LogSafeText(e.what()));
        return;
    }
    // "version" and then "url"; the first missing or mistyped one ends the reading.
    auto version = reply.find("version");
    if (version != reply.end() && version->is_number_integer()) {
        serverResVersion = static_cast<int32_t>(version->get<int64_t>());
        auto url = reply.find("url");
        if (url != reply.end() && url->is_string()) serverUrl = url->get<std::string>();
    }
    engine::Log::Error("clientRet=" + std::to_string(clientRet));
    switch (clientRet) {
        case 2:
            return;
        case 4:
            serverResVersion = 0;
            break;
        case 3:
            if (isShowSuggestUpdata) {
                isShowSuggestUpdata = false;
                return;
            }
            break;
        default:
            break;
    }
    CheckOrDownLoadNewVersion();
}

void UpdateManager::checkErrorBack(const std::string& info) {
    engine::Log::Error("checkErrorBack=" + info);
}

void UpdateManager::CheckOrDownLoadNewVersion() {
    DownLoadHelper* helper = DownLoadHelper::GetInstance();
    if (helper == nullptr) return;
    if (serverResVersion != 0 && serverResVersion != clientResVersion) {
        const int32_t version = serverResVersion;
        const std::string url = serverUrl;
        helper->StartDownload(
            url, FilePath::GetDataFilePath(std::to_string(version) + ".zip"), FilePath::GetDataFilePath(""),
            [this, version, url](bool ok) {
                if (!ok) {
                    engine::Log::Error("CheckAssetBundleResourceFromServer   server data error " +
                                       HttpClient::LogSafeUrl(url));
                    return;
                }
                clientResVersion = version;
                After(0.5f, TimerTickCallback(this, &UpdateManager::OnVersionDownloadedDelay));
            },
            [this](const std::string& tip, float p) { sendLoadingEvent(tip, p); });
        return;
    }
    const std::string local = FilePath::GetDataFilePath(std::to_string(clientResVersion) + ".zip");
    if (!FileUtils::FileExists(local)) return;
    helper->StartUnZip(
        local, FilePath::GetDataFilePath(""),
        [this, local](bool ok) {
            if (!ok) FileUtils::DeleteFile(local);
            CheckClientAndRes();
        },
        [this](const std::string& tip, float p) { sendLoadingEvent(tip, p); }, true);
}

void UpdateManager::CheckAssetBundleResourceFromServer() {
    const std::string name = GlobalVariable::Resource_AssetBundle_Info_Name;
    const std::string url = UpdateResUrl + "/" + name + ".gz";
    const std::string serverList = FilePath::GetDataFilePath(name + "server");
    DownLoadHelper* helper = DownLoadHelper::GetInstance();
    if (helper == nullptr) return;
    helper->StartDownload(
        url, FilePath::GetDataFilePath(name + ".gz"), serverList,
        [this, url, serverList](bool ok) {
            if (!ok) {
                engine::Log::Error("CheckAssetBundleResourceFromServer   server data error " +
                                   HttpClient::LogSafeUrl(url));
                return;
            }
            CheckClientWithServerAssetBundle(serverList);
        },
        [this](const std::string& tip, float p) { sendLoadingEvent(tip, p); });
}

void UpdateManager::CheckClientWithServerAssetBundle(const std::string& serverPath) {
    const std::string server = VersionList::ReadFile(serverPath);
    const std::string local =
        VersionList::ReadFile(FilePath::GetDataFilePath(GlobalVariable::Resource_AssetBundle_Info_Name));
    const UnpackTarget folder(FilePath::GetDataFilePath(""));
    VersionList wanted;
    try {
        localVersionData.Clear();
        for (const auto& entry : VersionList::Split(local, '#')) {
            const auto parts = VersionList::Split(entry, ':');
            if (parts.size() > 1) localVersionData.Add(parts[0], parts[1]);
        }
        for (const auto& entry : VersionList::Split(server, '#')) {
            const auto parts = VersionList::Split(entry, ':');
            if (parts.size() <= 1) continue;
            const std::string& name = parts[0];
            // The download lands beside the file as name + ".gz": both must stay in the folder.
            std::string why = "not printable text";
            const auto path = VersionList::IsPrintableName(name) ? folder.Resolve(name, &why) : std::nullopt;
            if (!path || !folder.Resolve(name + ".gz", &why)) {
                engine::Log::Error("CheckClientWithServerAssetBundle: refused name \"" + name + "\": " + why);
                continue;
            }
            const std::string* have = localVersionData.Find(name);
            if (FileUtils::FileExists(path->string()) && have != nullptr && *have == parts[1]) continue;
            wanted.Add(name, parts[1]);
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("CheckClientWithServerAssetBundle: ") + e.what());
        return;
    }
    downloadList = wanted;
    DownLoadGZFile(downloadList);
}

void UpdateManager::DownLoadGZFile(VersionList& data) {
    if (data.Empty()) return;
    const auto [name, digest] = data.Front();
    const std::string url = UpdateResUrl + "/" + HttpClient::EscapePath(name) + ".gz";
    DownLoadHelper* helper = DownLoadHelper::GetInstance();
    if (helper == nullptr) return;
    VersionList* list = &data;
    helper->StartDownload(
        url, FilePath::GetDataFilePath(name + ".gz"), FilePath::GetDataFilePath(name),
        [this, list, name = name, digest = digest, url](bool ok) {
            if (!ok) {
                engine::Log::Error("CheckAssetBundleResourceFromServer   server data error " +
                                   HttpClient::LogSafeUrl(url));
                return;
            }
            saveLocalVersion(name, digest);
            list->Remove(name);
            DownLoadGZFile(*list);
        },
        [this](const std::string& tip, float p) { sendLoadingEvent(tip, p); });
}

void UpdateManager::saveLocalVersion(const std::string& name, const std::string& md5) {
    localVersionData.Set(name, md5);
    FileUtils::SaveStringFile(FilePath::GetDataFilePath(GlobalVariable::Resource_AssetBundle_Info_Name),
                              localVersionData.Write());
}
