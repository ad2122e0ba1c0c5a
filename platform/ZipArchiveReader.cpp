#include "platform/ZipArchiveReader.h"

#include <sys/stat.h>
#include <zip.h>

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
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        error = zip_error_strerror(&e);
        zip_error_fini(&e);
        return false;
    }
    return true;
}

void ZipArchiveReader::Close() {
    CloseEntry();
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
    // Names as stored; one with a NUL inside ends there, and what is left is checked like any name.
    const char* raw =
        zip_get_name(static_cast<zip_t*>(archive), static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW);
    entry.name = raw ? std::string(raw) : std::string();
    entry.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    entry.isFolder = !entry.name.empty() && entry.name.back() == '/';
    entry.isSymlink = false;
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(static_cast<zip_t*>(archive), static_cast<zip_uint64_t>(index), 0,
                                         &opsys, &attributes) == 0 &&
        opsys == ZIP_OPSYS_UNIX) {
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
