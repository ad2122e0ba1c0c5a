#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Reads the unpacked bytes of a gzip file chunk by chunk. Input that is not gzip, a stream that ends
// before its trailer, and output beyond the cap are errors, never a short success.
class GzipFileReader {
public:
    static constexpr uint64_t kDefaultMaxOutput = uint64_t{1} << 30;

    explicit GzipFileReader(uint64_t maxOutput = kDefaultMaxOutput);
    ~GzipFileReader();
    GzipFileReader(const GzipFileReader&) = delete;
    GzipFileReader& operator=(const GzipFileReader&) = delete;

    bool Open(const std::string& path);
    // Bytes read (> 0), 0 at the clean end, -1 on an error (see Error()).
    int64_t Read(uint8_t* out, size_t capacity);
    void Close();
    const std::string& Error() const { return error; }
    uint64_t TotalOut() const { return totalOut; }

private:
    int64_t Fail(const std::string& why);

    std::FILE* file = nullptr;
    void* stream = nullptr;  // z_stream
    std::vector<uint8_t> input;
    bool finished = false;
    bool memberEnded = false;
    uint64_t totalOut = 0;
    uint64_t maxOutput;
    std::string error;
};
