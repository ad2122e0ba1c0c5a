#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Stored key/value settings with int and string values. A key holds one value of one kind: reading it as
// the other kind gives the default. Every change is written through to "settings.json" in the data folder
// with an atomic write, so a crash never loses or truncates what was stored before. A file that cannot be
// read or parsed is logged and moved aside as "settings.json.corrupt-<n>", never overwritten.
// Thread-safe.
class Settings {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the values if a previous write failed; true when the file holds the current values.
    static bool Save();

    // Forgets the values in memory and reads the file again from the (possibly changed) data folder, as a
    // fresh process would.
    static void Reload();
    static std::filesystem::path FilePath();
};

}  // namespace engine
