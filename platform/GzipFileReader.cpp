/*
 * Unpacks a gzip file piece by piece through zlib, holding one 64 KiB input block at a time. Open
 * must succeed before Read, which carries unread input and the member state from call to call. A
 * failure is sticky: Fail sets finished and error together, and Read answers -1 until the next
 * Open.
 */
#include "platform/GzipFileReader.h"

#include <zlib.h>

namespace {
z_stream* Z(void* p) {
    return static_cast<z_stream*>(p);
}
}  // namespace

GzipFileReader::GzipFileReader(uint64_t maxOut) : input(64 * 1024), maxOutput(maxOut) {}

GzipFileReader::~GzipFileReader() {
    Close();
}

bool GzipFileReader::Open(const std::string& path) {
    Close();
    error.clear();
    file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = "cannot open " + path;
        return false;
    }
    // The braces zero the struct: null allocators select zlib's own, and avail_in 0 makes the
    // first Read fetch a block.
    auto* z = new z_stream{};
    // 16 + 15: gzip wrapper only; raw deflate or zlib data is refused.
    if (inflateInit2(z, 16 + MAX_WBITS) != Z_OK) {
        delete z;
        std::fclose(file);
        file = nullptr;
        error = "inflate init failed";
        return false;
    }
    stream = z;
    finished = false;
    memberEnded = false;
    totalOut = 0;
    return true;
}

void GzipFileReader::Close() {
    if (stream != nullptr) {
        inflateEnd(Z(stream));
        delete Z(stream);
        stream = nullptr;
    }
    if (file != nullptr) {
        std::fclose(file);
        file = nullptr;
    }
}

int64_t GzipFileReader::Fail(const std::string& why) {
    error = why;
    finished = true;
    return -1;
}

int64_t GzipFileReader::Read(uint8_t* out, size_t capacity) {
    if (stream == nullptr) return Fail(error.empty() ? "not open" : error);
    if (finished) return error.empty() ? 0 : -1;
    z_stream* z = Z(stream);
    z->next_out = out;
    z->avail_out = static_cast<uInt>(capacity);
    while (z->avail_out > 0) {
        if (z->avail_in == 0) {
            const size_t n = std::fread(input.data(), 1, input.size(), file);
            if (n == 0) {
                if (std::ferror(file)) return Fail("read error");
                // End of the file: fine only right after a whole member.
                if (!memberEnded) return Fail("truncated gzip data");
                finished = true;
                break;
            }
            z->next_in = input.data();
            z->avail_in = static_cast<uInt>(n);
        }
        if (memberEnded) {
            // Another member follows the last one.
            inflateReset(z);
            memberEnded = false;
        }
        const int rc = inflate(z, Z_NO_FLUSH);
        // Members may follow each other back to back, so the end of one is not the end of the
        // data; the loop goes on until the file runs out too.
        if (rc == Z_STREAM_END) {
            memberEnded = true;
            continue;
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR) return Fail(z->msg ? z->msg : "bad gzip data");
        // No progress with input in hand is damage; with none left it only means that the next
        // block is due.
        if (rc == Z_BUF_ERROR && z->avail_in != 0) return Fail("bad gzip data");
    }
    const size_t produced = capacity - z->avail_out;
    totalOut += produced;
    // The chunk that crosses the cap is refused whole: with a cap of 100, chunks of 60 and 50 give
    // 60, then -1.
    if (totalOut > maxOutput) return Fail("unpacked size over the limit");
    return static_cast<int64_t>(produced);
}
