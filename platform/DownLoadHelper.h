#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Downloads single files with resume, unpacks gzip and zip archives, and has the packaged first-run
// archive copied out. Every job is a routine that moves at most one 1 MiB buffer per frame and reports
// through a progress callback (text, fraction) and one completion callback (success).
class DownLoadHelper : public engine::MonoBehaviour {
public:
    using CompleteCallback = std::function<void(bool)>;
    using ProgressCallback = std::function<void(const std::string&, float)>;

    static constexpr size_t kBufferSize = 1048576;

    // The component on "AppMain", added there on first use; none (logged) without that object.
    static DownLoadHelper* GetInstance();

    DownLoadHelper();
    ~DownLoadHelper() override;

    void Awake() override;
    void OnDestroy() override;

    void StartDownload(const std::string& url, const std::string& saveFile, const std::string& outFile,
                       CompleteCallback onCompleteCallback, ProgressCallback onProgressCallback);
    void StartUnZip(const std::string& ZipFile, const std::string& outFile,
                    CompleteCallback onCompleteCallback, ProgressCallback onProgressCallback,
                    bool isUnZipOverRelease);

    engine::Routine FPointDownload(std::string url, std::string saveFile, std::string outFile,
                                   CompleteCallback onCompleteCallback, ProgressCallback onProgressCallback);
    engine::Routine UnGZ(std::string ZipFile, std::string outFile, CompleteCallback onCompleteCallback,
                         ProgressCallback onProgressCallback);
    engine::Routine UnZip(std::string ZipFile, std::string outFile, CompleteCallback onCompleteCallback,
                          ProgressCallback onProgressCallback, bool isUnZipOverRelease);

    // The number of entries of the zip archive (not bytes); directoryPath is not used.
    static int GetDecompressedFileSize(const std::string& zipPath, const std::string& directoryPath);

    void OnInitAndroid();
    void DoAndroidPreDeCompression();
    // The asset-copy helper's completion message.
    void startUnZip(const std::string& data);
    float mStaPercentAndroid();
    void mStaPercentAndroid(float value) { Percent = value; }
    void Refresh() {}

    // "已下载:...kb /...kb下载进度:...%" for a file of `length` bytes out of `countLength`.
    static std::string DownloadProgressText(int64_t length, int64_t countLength);

    int32_t updateFram = 2;
    int32_t runFram = 0;
    int32_t runIndex = 0;
    float Percent = 0;

    // Bounds on what arrives from outside.
    uint64_t maxDownloadBytes = uint64_t{2} << 30;
    uint64_t maxUnpackBytes = uint64_t{2} << 30;
    long lengthTimeoutMs = 10000;
    long replyTimeoutMs = 10000;
    long stallSeconds = 10;

private:
    // The download and zip cadence: true on every third step.
    bool CadenceDue();
    void HandOn(const std::string& url, const std::string& saveFile, const std::string& outFile,
                const CompleteCallback& onComplete, const ProgressCallback& onProgress, bool announce);

    static engine::Ref<DownLoadHelper>& Instance();
    std::unique_ptr<class FolderAssetCopy> ownAssetCopy;
};
