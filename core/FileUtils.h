#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// File-system helpers. Writes go to a temporary file that is flushed and then
// renamed over the target, so a failed write leaves the old file whole.
class FileUtils {
public:
    static bool FileExists(const std::string& path);
    static void DeleteFile(const std::string& path);
    // The whole file as UTF-8 text (a UTF-8 byte-order mark is dropped, UTF-16
    // text is converted); "" with a warning when missing or unreadable.
    static std::string LoadStringFile(const std::string& path);
    // The file's bytes; nullopt with a warning when missing.
    static std::optional<std::vector<std::uint8_t>> LoadByteFile(const std::string& path);
    // Creates the folder part of a file path, with missing parents.
    static void ensureFolder(const std::string& path);
    // Replaces the file's content; false (logged, old file kept) on failure.
    static bool SaveStringFile(const std::string& path, const std::string& content);
    static bool SaveFileByteArray(const std::string& path, const std::vector<std::uint8_t>& bytes);

    // Replaces the file at path with data: temporary file, flush, rename.
    // On failure the error is logged, the old file stays and the result is false.
    static bool WriteFileAtomically(const std::string& path, const void* data, std::size_t size);
};
