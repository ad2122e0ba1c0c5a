#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/VersionList.h"

// Keeps the data tables' digest list ("ResTxt/md5_list.txt") in step with the update server's copy:
// compares the two and fetches the missing or changed files one after another.
class UpdataDataManger : public Singleton<UpdataDataManger> {
    friend class Singleton<UpdataDataManger>;

public:
    // The marker recorded for a file while it downloads.
    static constexpr const char* kPendingDigest = "12121211";

    void StartCheckDataUpdate(const std::string& URL);
    // The server file's text. No request is made: the text is empty.
    std::string GetServerfile(const std::string& url);
    void CheckUpdataFile(const std::string& serverdata, const std::string& localdata);
    void DownLoadData(VersionList& fileList);
    void saveLocalVersion(const std::string& name, const std::string& md5);
    void sendLoadingEvent(const std::string&, float) {}
    void UpdataDataOK() {}

    std::string UpdateURL;
    std::string localres = "ResTxt/";
    std::string md5File = "md5_list.txt";
    VersionList localVersionData;
    VersionList updateVersionData;
    std::vector<std::string> updateDataNameList;
    int32_t maxDataNum = 0;

private:
    UpdataDataManger() = default;
    void Compare(const std::string& serverdata, const std::string& localdata);
    std::string LocalListPath() const;
};
