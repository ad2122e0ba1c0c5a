// Zip downloads, unpacked by the download helper into a scratch folder: nothing is written outside
// it, nothing through a link; on success every file entry is on disk with the bytes libzip reads for
// it and only those files are there; a failure leaves nothing behind.
#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "fuzz/support/DownloadJob.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzScratch.h"
#include "platform/DownLoadHelper.h"
#include "platform/UnpackTarget.h"

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kCap = 1 << 20;

// The files the archive holds by name (the last entry of a name wins), read straight with libzip;
// none when some entry cannot be read whole.
std::optional<std::map<std::string, std::vector<uint8_t>>> Files(const fs::path& archive) {
    int code = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &code);
    if (z == nullptr) return std::nullopt;
    std::map<std::string, std::vector<uint8_t>> files;
    bool whole = true;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n && whole; ++i) {
        const char* name = zip_get_name(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (name == nullptr) {
            whole = false;
            break;
        }
        const std::string entry = name;
        if (!entry.empty() && entry.back() == '/') continue;
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        if (f == nullptr) {
            whole = false;
            break;
        }
        std::vector<uint8_t> bytes;
        uint8_t chunk[4096];
        for (;;) {
            const zip_int64_t got = zip_fread(f, chunk, sizeof(chunk));
            if (got < 0) whole = false;
            if (got <= 0) break;
            bytes.insert(bytes.end(), chunk, chunk + got);
            if (bytes.size() > kCap) {
                whole = false;
                break;
            }
        }
        zip_fclose(f);
        files[entry] = std::move(bytes);
    }
    zip_discard(z);
    if (!whole) return std::nullopt;
    return files;
}

[[maybe_unused]] uint32_t Le(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// The entry names as the central directory holds them, byte for byte; none when it cannot be walked.
[[maybe_unused]] std::optional<std::vector<std::string>> RawNames(const uint8_t* data, size_t size) {
    if (size < 22) return std::nullopt;
    size_t end = size - 22;
    while (Le(data + end, 4) != 0x06054b50) {
        if (end == 0 || size - end > 22 + 0xffff) return std::nullopt;
        --end;
    }
    const uint32_t count = Le(data + end + 10, 2);
    size_t pos = Le(data + end + 16, 4);
    std::vector<std::string> names;
    for (uint32_t i = 0; i < count; ++i) {
        if (pos + 46 > size || Le(data + pos, 4) != 0x02014b50) return std::nullopt;
        const size_t nameLen = Le(data + pos + 28, 2);
        const size_t skip = nameLen + Le(data + pos + 30, 2) + Le(data + pos + 32, 2);
        if (pos + 46 + nameLen > size) return std::nullopt;
        names.emplace_back(reinterpret_cast<const char*>(data + pos + 46), nameLen);
        pos += 46 + skip;
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzScratch scratch;
    engine::LogCapture quiet;
    scratch.Reset(data, size);
    const fs::path out = scratch.Box() / "res";
    // A link inside the target folder that leads out of it.
    fs::create_directories(out);
    fs::create_directory_symlink(scratch.Root(), out / "up");

    const bool ok =
        DownloadJob::Run(kCap, [&](DownLoadHelper& helper, DownLoadHelper::CompleteCallback done) {
            helper.StartUnZip(scratch.Input().string(), out.string(), std::move(done), {}, false);
        });
    FUZZ_CHECK(scratch.Strays().empty(), "nothing is written outside the folder");

    std::vector<fs::path> written;
    for (const auto& e : fs::recursive_directory_iterator(out)) {
        if (e.is_regular_file() && !e.is_symlink()) written.push_back(fs::relative(e.path(), out));
    }
    if (!ok) {
#ifndef SHELTER_FUZZ_PENDING_FAILED_UNPACK_LEFTOVERS
        FUZZ_CHECK(written.empty(), "a failed unpack leaves nothing behind");
#endif
        return 0;
    }
    const auto files = Files(scratch.Input());
    FUZZ_CHECK(files.has_value(), "success only for an archive whose entries read whole");
    std::set<std::string> paths;
    for (const auto& [name, bytes] : *files) {
        FUZZ_CHECK(UnpackTarget::IsSafeName(name), "success only when every name is safe");
        FUZZ_CHECK(FuzzScratch::ReadAll(out / name) == bytes, "every file holds what the archive holds");
        paths.insert(fs::path(name).lexically_normal().generic_string());
    }
#ifndef SHELTER_FUZZ_PENDING_ZIP_NUL_NAME
    if (const auto raw = RawNames(data, size)) {
        for (const auto& name : *raw) {
            FUZZ_CHECK(name.find('\0') == std::string::npos, "success only when no raw name holds a NUL");
        }
    }
#endif
    for (const auto& path : written) {
        FUZZ_CHECK(paths.count(path.generic_string()) == 1, "only the archive's files are written");
    }
    return 0;
}
