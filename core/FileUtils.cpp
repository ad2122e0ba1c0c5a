/*
 * Loads, saves and deletes whole files. Both loaders check FileExists first and read in binary;
 * the text loader then picks a decoding from the byte-order mark. Both savers go through
 * WriteFileAtomically, which creates the folder and hands the bytes to engine::AtomicFile. Loading
 * and saving catch standard exceptions and log them, while DeleteFile and ensureFolder let
 * file-system errors reach the caller.
 */
#include "core/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

// The size of cp picks one to four bytes: the lead byte holds the top bits and each following byte
// six more. For example 0x20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Utf16ToUtf8(const std::string& bytes, std::size_t start, bool bigEndian) {
    std::string out;
    auto unit = [&](std::size_t i) -> std::uint32_t {
        // Without the unsigned cast a byte of 0x80 or more could turn negative and spoil the
        // combined unit.
        auto a = static_cast<unsigned char>(bytes[i]);
        auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    // The bound i + 1 keeps unit() inside the text; an odd last byte is dropped.
    for (std::size_t i = start; i + 1 < bytes.size(); i += 2) {
        std::uint32_t cp = unit(i);
        if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size()) {
            std::uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + (0x3D <<
                // 10) + 0x200 = 0x1F600. The extra step of i then skips the low half, which is
                // already used.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        AppendUtf8(out, cp);
    }
    return out;
}

}  // namespace

// The error_code overload makes a failed query count as false instead of throwing. Folders give
// false too.
bool FileUtils::FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// A missing file or a folder is passed over silently; fs::remove throws when an existing file
// cannot be removed.
void FileUtils::DeleteFile(const std::string& path) {
    if (FileExists(path)) fs::remove(path);
}

std::string FileUtils::LoadStringFile(const std::string& path) {
    if (!FileExists(path)) {
        engine::Log::Warning("LoadStringFile. Path Inexistent: " + path);
        return "";
    }
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open " + path);
        std::ostringstream buffer;
        // For an empty file this sets the fail bit on buffer, not on in, so the check below passes
        // and "" is returned without an error.
        buffer << in.rdbuf();
        if (in.bad()) throw std::runtime_error("cannot read " + path);
        std::string bytes = buffer.str();
        if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return bytes.substr(3);
        // The marks are compared as char literals; against the integer 0xFF a signed char would
        // never match.
        if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
            return Utf16ToUtf8(bytes, 2, false);
        }
        if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF') {
            return Utf16ToUtf8(bytes, 2, true);
        }
        return bytes;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(" FileUtils  LoadStringFile ") + e.what());
        return "";
    }
}

// An empty file gives an empty vector, which callers can tell from the nullopt of a missing one.
std::optional<std::vector<std::uint8_t>> FileUtils::LoadByteFile(const std::string& path) {
    if (!FileExists(path)) {
        engine::Log::Warning("LoadByteFile. Path Inexistent: " + path);
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> result;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open " + path);
        auto size = fs::file_size(path);
        result.emplace(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(result->data()), static_cast<std::streamsize>(size));
        if (in.bad()) throw std::runtime_error("cannot read " + path);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(" FileUtils  LoadByteFile ") + e.what());
    }
    return result;
}

// "a/b/c.txt" creates a/b, while a bare "c.txt" has no folder part and creates nothing.
void FileUtils::ensureFolder(const std::string& path) {
    if (path.empty()) return;
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) return;
    std::error_code ec;
    if (!fs::exists(folder, ec)) fs::create_directories(folder);
}

bool FileUtils::SaveStringFile(const std::string& path, const std::string& content) {
    return WriteFileAtomically(path, content.data(), content.size());
}

bool FileUtils::SaveFileByteArray(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return WriteFileAtomically(path, bytes.data(), bytes.size());
}

// The folder comes first, since a file cannot be created in a missing one. An empty vector may
// pass a null pointer here, which is valid with size 0.
bool FileUtils::WriteFileAtomically(const std::string& path, const void* data, std::size_t size) {
    try {
        ensureFolder(path);
    } catch (const std::exception& e) {
        engine::Log::Error("SaveFile failed path=" + path + " " + e.what());
        return false;
    }
    if (!engine::AtomicFile::Write(path, std::string_view(static_cast<const char*>(data), size))) {
        engine::Log::Error("SaveFile failed path=" + path);
        return false;
    }
    return true;
}
