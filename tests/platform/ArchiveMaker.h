#pragma once

#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace platform_test {

// gzip bytes of a text, written with zlib.
inline std::string Gzip(const std::string& data) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, data.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

struct ZipItem {
    std::string name;
    std::string content;
    bool symlink = false;  // stored as a Unix symbolic link pointing at content
};

// Writes a zip archive with the given entries (names ending in '/' become folder entries).
inline bool MakeZip(const std::string& path, const std::vector<ZipItem>& items) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (z == nullptr) return false;
    for (const auto& item : items) {
        zip_int64_t idx = -1;
        if (!item.name.empty() && item.name.back() == '/') {
            idx = zip_dir_add(z, item.name.c_str(), ZIP_FL_ENC_RAW);
        } else {
            zip_source_t* src = zip_source_buffer(z, item.content.data(), item.content.size(), 0);
            idx = zip_file_add(z, item.name.c_str(), src, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
            if (idx < 0) zip_source_free(src);
        }
        if (idx < 0) {
            zip_discard(z);
            return false;
        }
        if (item.symlink) {
            zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(idx), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    }
    return zip_close(z) == 0;
}

// Replaces every copy of `from` in the file with `to` (same length): a way to put bytes into entry
// names that libzip would not write.
inline bool PatchFile(const std::string& path, const std::string& from, const std::string& to) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    if (from.size() != to.size()) return false;
    size_t hits = 0;
    for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + 1), ++hits)
        bytes.replace(at, from.size(), to);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return hits > 0 && static_cast<bool>(out);
}

}  // namespace platform_test
