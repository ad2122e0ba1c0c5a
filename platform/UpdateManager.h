#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "platform/VersionList.h"

class Timer;

// The content update: unpacks the packaged first-run archive into the data folder, prepares the
// resource loader, and, given the update server's version reply, fetches and unpacks a new version
// archive or unpacks the local one again. Also keeps the resource version list in step with the server.
class UpdateManager : public Singleton<UpdateManager> {
    friend class Singleton<UpdateManager>;

public:
    void CheckResource(const std::string& url);
    void CheckResourceUnZip();
    void UnZipResource(bool isStringAssets);
    void preLoadResource();
    void CheckClientAndRes();
    void NewCheckClientAndRes();
    void CheckBack(const std::string& info);
    void checkErrorBack(const std::string& info);
    void CheckOrDownLoadNewVersion();

    void CheckAssetBundleResourceFromServer();
    void CheckClientWithServerAssetBundle(const std::string& serverPath);
    void DownLoadGZFile(VersionList& data);
    void saveLocalVersion(const std::string& name, const std::string& md5);

    void sendLoadingEvent(const std::string&, float) {}
    void ResourceCheckOK() {}
    void luaReloadBack() {}

    std::string UpdateResUrl;
    bool reUnzip = false;
    VersionList localVersionData;
    int32_t clientResVersion = 0;
    int32_t clientRet = 0;
    int32_t serverResVersion = 0;
    std::string serverUrl;
    static inline bool isRoadedLua = false;
    static inline bool isShowSuggestUpdata = true;
    bool isFifstUnZip = false;
    bool bPreLoad = false;

private:
    UpdateManager() = default;
    void OnCheckResourceDelay(Timer* timer);
    void OnCheckClientDelay(Timer* timer);
    void OnVersionDownloadedDelay(Timer* timer);

    VersionList downloadList;
};
