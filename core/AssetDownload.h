#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

class AssetBundle;

// A streamed read of one resource file, addressed as "file://" + path or as a plain path. Each
// Advance reads the next part of the file, so the read spreads over frames and reports its progress.
// Only local files are read: any other address ends at once with an error.
class AssetDownload {
public:
    static constexpr std::size_t kChunkBytes = 64 * 1024;
    static constexpr std::uintmax_t kMaxBytes = 64u << 20;

    explicit AssetDownload(std::string url);

    const std::string& url() const { return url_; }
    // Reads the next part; nothing once done.
    void Advance();
    bool isDone() const { return done_; }
    // 0 to 1.
    float progress() const;
    // Empty unless the read failed.
    const std::string& error() const { return error_; }
    // Everything read so far (all of the file once done without error).
    const std::string& bytes() const { return bytes_; }
    // The archive the file holds, opened at the first ask once done; nullptr when it is none.
    std::shared_ptr<AssetBundle> assetBundle();
    // Lets the bytes and the archive go.
    void Dispose();

private:
    void Fail(const std::string& why);

    std::string url_;
    std::ifstream in_;
    std::uintmax_t size_ = 0;
    std::string bytes_;
    std::string error_;
    bool done_ = false;
    bool bundleTried_ = false;
    std::shared_ptr<AssetBundle> bundle_;
};
