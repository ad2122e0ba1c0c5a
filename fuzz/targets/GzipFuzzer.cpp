// Gzip downloads, unpacked by the download helper into a scratch folder: the helper reports success
// exactly when the file is whole gzip within the cap, the file written is what zlib unpacks, a failure
// leaves no output behind, and nothing is written outside the folder.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/LogCapture.h"
#include "fuzz/support/DownloadJob.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzScratch.h"
#include "platform/DownLoadHelper.h"

namespace {

constexpr uint64_t kCap = 1 << 20;

// Concatenated gzip members, nothing after the last; none for anything else or above the cap.
std::optional<std::vector<uint8_t>> Gunzip(const uint8_t* data, size_t size) {
    std::vector<uint8_t> out;
    size_t pos = 0;
    if (size == 0) return std::nullopt;
    while (pos < size) {
        z_stream z{};
        if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
        z.next_in = const_cast<Bytef*>(data + pos);
        z.avail_in = static_cast<uInt>(size - pos);
        int rc = Z_OK;
        uint8_t chunk[4096];
        while (rc == Z_OK) {
            z.next_out = chunk;
            z.avail_out = sizeof(chunk);
            rc = inflate(&z, Z_NO_FLUSH);
            out.insert(out.end(), chunk, chunk + (sizeof(chunk) - z.avail_out));
            if (out.size() > kCap) rc = Z_MEM_ERROR;
            if (rc == Z_BUF_ERROR && z.avail_in == 0) break;
        }
        pos = size - z.avail_in;
        inflateEnd(&z);
        if (rc != Z_STREAM_END) return std::nullopt;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzScratch scratch;
    engine::LogCapture quiet;
    scratch.Reset(data, size);
    const auto outFile = scratch.Box() / "unpacked" / "file.bytes";
    const bool ok = DownloadJob::Run(kCap, [&](DownLoadHelper& helper,
                                               DownLoadHelper::CompleteCallback done) {
        helper.StartCoroutine(helper.UnGZ(scratch.Input().string(), outFile.string(), std::move(done), {}));
    });

    const auto expected = Gunzip(data, size);
    FUZZ_CHECK(scratch.Strays().empty(), "nothing is written outside the folder");
    if (ok) {
        FUZZ_CHECK(expected.has_value(), "success only for whole gzip within the cap");
        FUZZ_CHECK(FuzzScratch::ReadAll(outFile) == *expected, "the file written is what the archive holds");
    } else {
        FUZZ_CHECK(!expected.has_value(), "whole gzip within the cap unpacks");
        FUZZ_CHECK(!std::filesystem::exists(outFile), "a failed unpack leaves no output behind");
    }
    return 0;
}
