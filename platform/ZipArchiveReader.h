#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads a zip archive entry by entry and chunk by chunk. The unpacked total and the entry count are
// capped, so that an archive bomb ends in an error. Entry names are the stored bytes.
class ZipArchiveReader {
public:
    static constexpr uint64_t kDefaultMaxTotal = uint64_t{2} << 30;
    static constexpr int64_t kDefaultMaxEntries = 100000;

    struct Entry {
        std::string name;
        bool isFolder = false;
        bool isSymlink = false;
        uint64_t size = 0;
    };

    explicit ZipArchiveReader(uint64_t maxTotal = kDefaultMaxTotal, int64_t maxEntries = kDefaultMaxEntries);
    ~ZipArchiveReader();
    ZipArchiveReader(const ZipArchiveReader&) = delete;
    ZipArchiveReader& operator=(const ZipArchiveReader&) = delete;

    bool Open(const std::string& path);
    void Close();
    // -1 when the archive is not open or has more entries than allowed.
    int64_t EntryCount() const;
    bool GetEntry(int64_t index, Entry& entry);
    bool OpenEntry(int64_t index);
    // Bytes read (> 0), 0 at the entry's end, -1 on an error.
    int64_t ReadEntry(uint8_t* out, size_t capacity);
    void CloseEntry();
    const std::string& Error() const { return error; }

private:
    void* archive = nullptr;  // zip_t
    void* current = nullptr;  // zip_file_t
    // The names as the central directory stores them; libzip shows a NUL inside one as a blank.
    std::vector<std::string> storedNames;
    uint64_t totalOut = 0;
    uint64_t maxTotal;
    int64_t maxEntries;
    std::string error;
};
