/*
 * Checks and opens a local file in the constructor, then reads it chunk by chunk as Advance is
 * called, until it is complete or Fail ends it. Both outcomes set the done flag, so callers must
 * look at the error to tell them apart. The archive is only opened from the finished bytes.
 */
#include "core/AssetDownload.h"

#include <filesystem>
#include <system_error>

#include "core/AssetBundle.h"

AssetDownload::AssetDownload(std::string url) : url_(std::move(url)) {
    std::string path = url_;
    const std::string scheme = "file://";
    if (path.rfind(scheme, 0) == 0) {
        path = path.substr(scheme.size());
    } else if (path.find("://") != std::string::npos) {
        Fail("only local files are read");
        return;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Fail("no file " + path);
        return;
    }
    size_ = std::filesystem::file_size(path, ec);
    if (ec || size_ > kMaxBytes) {
        Fail("file too large or unreadable " + path);
        return;
    }
    in_.open(path, std::ios::binary);
    if (!in_) Fail("cannot open " + path);
    bytes_.reserve(static_cast<std::size_t>(size_));
}

void AssetDownload::Fail(const std::string& why) {
    error_ = why;
    done_ = true;
    bytes_.clear();
    if (in_.is_open()) in_.close();
}

void AssetDownload::Advance() {
    if (done_) return;
    const std::uintmax_t left = size_ - bytes_.size();
    // A file of 150000 bytes arrives in three calls: 65536, 65536 and 18928.
    const std::size_t want = static_cast<std::size_t>(std::min<std::uintmax_t>(left, kChunkBytes));
    if (want > 0) {
        const std::size_t at = bytes_.size();
        bytes_.resize(at + want);
        in_.read(bytes_.data() + at, static_cast<std::streamsize>(want));
        if (static_cast<std::size_t>(in_.gcount()) != want) {
            Fail("read error " + url_);
            return;
        }
    }
    // An empty file also finishes here, on its first Advance, without any read.
    if (bytes_.size() == size_) {
        done_ = true;
        in_.close();
    }
}

float AssetDownload::progress() const {
    // A failed read reports 1 as well.
    if (done_) return 1.0f;
    if (size_ == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(bytes_.size()) / static_cast<double>(size_));
}

std::shared_ptr<AssetBundle> AssetDownload::assetBundle() {
    if (!done_ || !error_.empty()) return nullptr;
    if (!bundleTried_) {
        // Set before opening, so bytes that hold no archive are not parsed again at each request.
        bundleTried_ = true;
        bundle_ = AssetBundle::FromBytes(bytes_, url_);
    }
    return bundle_;
}

void AssetDownload::Dispose() {
    // Templates already handed out survive this; afterwards assetBundle gives nullptr, since the
    // bytes are gone.
    if (bundle_) bundle_->Unload(false);
    bundle_.reset();
    bytes_.clear();
    bytes_.shrink_to_fit();
}
