/*
 * Reads a zip through libzip, and also parses the central directory straight from the file so that
 * entry names keep the NULs libzip hides. Open runs that parse and fills storedNames, which
 * GetEntry looks up by index and checks against libzip's own name. Content is read by OpenEntry,
 * then ReadEntry until it returns 0, with one entry open at a time. The unpacked total runs over
 * all entries read since the last Open.
 */
#include "platform/ZipArchiveReader.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <fstream>

namespace {

// Goes from the highest byte down, so the bytes 34 12 give 0x12 and then 0x1234. The unsigned cast
// stops bytes from 0x80 up from sign-extending. The caller must make sure that at + bytes lies
// inside b.
uint64_t Le(const std::string& b, size_t at, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}

// A short read returns false but leaves out at its full size, zeros in the unread part. It also
// sets the stream's fail bit, so later reads on the same stream fail too.
bool ReadAt(std::ifstream& in, uint64_t offset, size_t size, std::string& out) {
    out.assign(size, '\0');
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(out.data(), static_cast<std::streamsize>(size));
    return static_cast<size_t>(in.gcount()) == size;
}

// The entry names of the central directory, read from the file's own bytes.
bool ReadStoredNames(const std::string& path, int64_t maxEntries, std::vector<std::string>& names,
                     std::string& error) {
    names.clear();
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    // The stream was opened at its end, so the position is the file size.
    const uint64_t size = static_cast<uint64_t>(in.tellg());
    // The end record is 22 bytes plus a comment of at most 65535.
    const size_t tail = static_cast<size_t>(std::min<uint64_t>(size, 22 + 65535));
    std::string end;
    if (tail < 22 || !ReadAt(in, size - tail, tail, end)) {
        error = "no end of central directory";
        return false;
    }
    size_t at = std::string::npos;
    // Searches backwards from the last place where a 22-byte record fits, so the signature nearest
    // the file's end wins. With a tail of 100 the first i tried is 78.
    for (size_t i = tail - 22 + 1; i-- > 0;) {
        if (end.compare(i, 4, "PK\x05\x06") == 0) {
            at = i;
            break;
        }
    }
    if (at == std::string::npos) {
        error = "no end of central directory";
        return false;
    }
    uint64_t count = Le(end, at + 10, 2);
    uint64_t dirSize = Le(end, at + 12, 4);
    uint64_t dirOffset = Le(end, at + 16, 4);
    // A field of all ones means that the real value did not fit and stands in the zip64 record.
    if (count == 0xFFFF || dirSize == 0xFFFFFFFF || dirOffset == 0xFFFFFFFF) {
        // Zip64: the locator sits just before the end record and points at the larger one.
        std::string locator, record;
        // Turns the index inside the tail into a file position: size 100000, tail 65557 and at
        // 65535 give 99978, so the 20-byte locator starts at 99958.
        const uint64_t endAt = size - tail + at;
        if (endAt < 20 || !ReadAt(in, endAt - 20, 20, locator) || locator.compare(0, 4, "PK\x06\x07") != 0 ||
            !ReadAt(in, Le(locator, 8, 8), 56, record) || record.compare(0, 4, "PK\x06\x06") != 0) {
            error = "damaged zip64 end of central directory";
            return false;
        }
        count = Le(record, 32, 8);
        dirSize = Le(record, 40, 8);
        dirOffset = Le(record, 48, 8);
    }
    // Subtracting instead of adding keeps huge zip64 values from wrapping around, and the first
    // test must come first for the same reason. Passing it also means that dir is not allocated
    // larger than the file.
    if (dirOffset > size || dirSize > size - dirOffset || count > static_cast<uint64_t>(maxEntries)) {
        error = "central directory out of bounds";
        return false;
    }
    std::string dir;
    if (!ReadAt(in, dirOffset, static_cast<size_t>(dirSize), dir)) {
        error = "cannot read the central directory";
        return false;
    }
    size_t p = 0;
    for (uint64_t k = 0; k < count; ++k) {
        // p moves on only by lengths already checked against dir, so dir.size() - p cannot wrap.
        if (dir.size() - p < 46 || dir.compare(p, 4, "PK\x01\x02") != 0) {
            error = "damaged central directory";
            return false;
        }
        const size_t nameLength = static_cast<size_t>(Le(dir, p + 28, 2));
        // A record is 46 fixed bytes, then name, extra field and comment. Lengths of 5, 4 and 0
        // make rest 9, and the next record starts 55 bytes on.
        const size_t rest = nameLength + static_cast<size_t>(Le(dir, p + 30, 2)) + static_cast<size_t>(Le(dir, p + 32, 2));
        if (dir.size() - p - 46 < rest) {
            error = "damaged central directory";
            return false;
        }
        names.push_back(dir.substr(p + 46, nameLength));
        p += 46 + rest;
    }
    return true;
}

}  // namespace

ZipArchiveReader::ZipArchiveReader(uint64_t total, int64_t entries) : maxTotal(total), maxEntries(entries) {}

ZipArchiveReader::~ZipArchiveReader() {
    Close();
}

bool ZipArchiveReader::Open(const std::string& path) {
    Close();
    error.clear();
    totalOut = 0;
    int code = 0;
    archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (archive == nullptr) {
        // A failed zip_open leaves no archive to ask, so the text comes from a temporary error
        // object and must be copied before that is released.
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        error = zip_error_strerror(&e);
        zip_error_fini(&e);
        return false;
    }
    const zip_int64_t n = zip_get_num_entries(static_cast<zip_t*>(archive), 0);
    // With too many entries the names are not read and Open still succeeds. The caller sees it as
    // -1 from EntryCount, and GetEntry fails because storedNames is empty.
    if (n <= maxEntries) {
        if (!ReadStoredNames(path, maxEntries, storedNames, error) ||
            storedNames.size() != static_cast<size_t>(n)) {
            // An empty error here means that the parse worked but found another number of entries
            // than libzip. Close leaves the message in place.
            if (error.empty()) error = "central directory does not match the archive";
            Close();
            return false;
        }
    }
    return true;
}

void ZipArchiveReader::Close() {
    // The entry handle belongs to the archive, so it goes first.
    CloseEntry();
    storedNames.clear();
    if (archive != nullptr) {
        zip_discard(static_cast<zip_t*>(archive));
        archive = nullptr;
    }
}

int64_t ZipArchiveReader::EntryCount() const {
    if (archive == nullptr) return -1;
    const zip_int64_t n = zip_get_num_entries(static_cast<zip_t*>(archive), 0);
    if (n > maxEntries) return -1;
    return n;
}

bool ZipArchiveReader::GetEntry(int64_t index, Entry& entry) {
    if (archive == nullptr) return false;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(static_cast<zip_t*>(archive), static_cast<zip_uint64_t>(index), 0, &st) != 0 ||
        (st.valid & ZIP_STAT_NAME) == 0) {
        error = zip_strerror(static_cast<zip_t*>(archive));
        return false;
    }
    // Names as stored, a NUL inside included, so that the name check sees it.
    const char* shown =
        zip_get_name(static_cast<zip_t*>(archive), static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW);
    // Guards the storedNames lookup below; a negative index would otherwise turn into a huge one.
    if (index < 0 || static_cast<size_t>(index) >= storedNames.size() || shown == nullptr) {
        error = "no stored name for entry " + std::to_string(index);
        return false;
    }
    entry.name = storedNames[static_cast<size_t>(index)];
    std::string blanked = entry.name;
    // Repeats libzip's blanking so that the two names can be compared: a stored "a\0b" becomes "a
    // b". A mismatch means that both readings do not describe the same entry at this index.
    std::replace(blanked.begin(), blanked.end(), '\0', ' ');
    if (blanked != shown) {
        error = "entry " + std::to_string(index) + " is named differently in the central directory";
        return false;
    }
    entry.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    entry.isFolder = !entry.name.empty() && entry.name.back() == '/';
    entry.isSymlink = false;
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(static_cast<zip_t*>(archive), static_cast<zip_uint64_t>(index), 0,
                                         &opsys, &attributes) == 0 &&
        opsys == ZIP_OPSYS_UNIX) {
        // The upper 16 bits hold the Unix mode: 0xA1FF0000 gives 0xA1FF, octal 120777, a symbolic
        // link. For other systems those bits have no such meaning, hence the opsys test.
        const mode_t mode = static_cast<mode_t>(attributes >> 16);
        entry.isSymlink = S_ISLNK(mode);
    }
    return true;
}

bool ZipArchiveReader::OpenEntry(int64_t index) {
    CloseEntry();
    if (archive == nullptr) return false;
    current = zip_fopen_index(static_cast<zip_t*>(archive), static_cast<zip_uint64_t>(index), 0);
    if (current == nullptr) {
        error = zip_strerror(static_cast<zip_t*>(archive));
        return false;
    }
    return true;
}

int64_t ZipArchiveReader::ReadEntry(uint8_t* out, size_t capacity) {
    if (current == nullptr) {
        error = "no entry open";
        return -1;
    }
    const zip_int64_t n = zip_fread(static_cast<zip_file_t*>(current), out, capacity);
    if (n < 0) {
        error = zip_file_strerror(static_cast<zip_file_t*>(current));
        return -1;
    }
    // Counted after unpacking, so out may already hold the bytes that pass the limit. With a limit
    // of 100 and chunks of 60 the second read makes 120 and returns -1. The total is not taken
    // back, so further reads fail until the next Open.
    totalOut += static_cast<uint64_t>(n);
    if (totalOut > maxTotal) {
        error = "unpacked size over the limit";
        return -1;
    }
    return n;
}

void ZipArchiveReader::CloseEntry() {
    if (current != nullptr) {
        zip_fclose(static_cast<zip_file_t*>(current));
        current = nullptr;
    }
}
