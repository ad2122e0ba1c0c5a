/*
 * Holds int and string settings in one process-wide Store, read from settings.json on first use
 * and written back whole after a change. The public functions take the store's mutex and then call
 * Loaded, while the helpers below them expect the lock to be held already. Put and the delete
 * functions change the map first and then call WriteLocked. A failed write leaves the new values
 * in memory with dirty set, so Save or the next change tries again. An unreadable file is moved
 * aside before anything can replace it, and if that fails, blocked stops writing until Reload.
 */
#include "engine/io/Settings.h"

#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"

namespace engine {

namespace {

using Value = std::variant<int, std::string>;

// All fields are guarded by mutex. path is worked out in LoadLocked, so a changed data folder
// takes effect only on Reload.
struct Store {
    std::mutex mutex;
    bool loaded = false;
    // True when the last write failed, so memory holds changes that the file lacks.
    bool dirty = false;
    // An unreadable file could not be moved aside: writing would destroy it, so nothing is written.
    bool blocked = false;
    std::filesystem::path path;
    std::map<std::string, Value> values;
};

Store& TheStore() {
    static Store s;
    return s;
}

// False when the file stays where it is.
bool MoveAside(const std::filesystem::path& path) {
    std::error_code ec;
    // Takes the first free number, so earlier copies are kept: with .corrupt-1 and .corrupt-2
    // present, the file becomes .corrupt-3.
    for (int n = 1; n < 100000; ++n) {
        std::filesystem::path aside = path;
        aside += ".corrupt-" + std::to_string(n);
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(path, aside, ec);
        if (ec) {
            Log::Error("Settings cannot move " + path.string() + " aside: " + ec.message());
            return false;
        }
        Log::Warning("Settings kept the unreadable file as " + aside.string());
        return true;
    }
    return false;
}

// The object check matters because a bare number or array is valid JSON too. Passing false to
// parse gives a discarded value instead of an exception.
bool ParsesAsSettings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    return !doc.is_discarded() && doc.is_object();
}

// Replaces everything in the store. loaded is set even when reading fails, so a bad file is
// handled once and not again on each access.
void LoadLocked(Store& s) {
    s.loaded = true;
    s.dirty = false;
    s.blocked = false;
    s.values.clear();
    s.path = DataFolder::Path() / "settings.json";
    std::error_code ec;
    const std::filesystem::path tmp = AtomicFile::TempPath(s.path);
    if (std::filesystem::exists(tmp, ec)) {
        if (!std::filesystem::exists(s.path, ec) && ParsesAsSettings(tmp)) {
            // The very first write stopped between its flush and its rename: the temp file is complete.
            std::filesystem::rename(tmp, s.path, ec);
            Log::Warning("Settings recovered " + s.path.string() + " from an unfinished write");
        } else {
            // A write that never reached its rename: the settings file itself is still the last good one.
            Log::Warning("Settings removed an unfinished write " + tmp.string());
            std::filesystem::remove(tmp, ec);
        }
    }
    if (!std::filesystem::exists(s.path, ec)) return;
    std::ifstream in(s.path, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    // An empty file gets past this check, because inserting nothing sets failbit on text and not
    // on in. The parse below then rejects it as corrupt.
    if (!in || in.bad()) {
        Log::Error("Settings cannot read " + s.path.string());
        s.blocked = !MoveAside(s.path);
        return;
    }
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Settings file is corrupt: " + s.path.string());
        s.blocked = !MoveAside(s.path);
        return;
    }
    bool skipped = false;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const auto& v = it.value();
        // The range is checked before narrowing: 3000000000 is an integer but exceeds the int
        // maximum of 2147483647, so it counts as skipped, as do 1.5, true and null.
        if (v.is_number_integer() && v >= std::numeric_limits<int>::min() &&
            v <= std::numeric_limits<int>::max())
            s.values[it.key()] = v.get<int>();
        else if (v.is_string())
            s.values[it.key()] = v.get<std::string>();
        else
            skipped = true;
    }
    // The usable values stay in memory, but the next write would drop the skipped ones, so the
    // original file is kept aside.
    if (skipped) {
        Log::Error("Settings file has values of unknown kind: " + s.path.string());
        s.blocked = !MoveAside(s.path);
    }
}

// Doesn't lock, since std::mutex is not recursive and the caller holds it.
Store& Loaded() {
    Store& s = TheStore();
    if (!s.loaded) LoadLocked(s);
    return s;
}

bool WriteLocked(Store& s) {
    if (s.blocked) {
        s.dirty = true;
        Log::Error("Settings not written: " + s.path.string() +
                   " is unreadable and could not be moved aside");
        return false;
    }
    // Starts as an object because a default json value is null, which would be written as "null"
    // and rejected on the next load.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : s.values) {
        if (const int* i = std::get_if<int>(&value))
            doc[key] = *i;
        else
            doc[key] = std::get<std::string>(value);
    }
    // Invalid UTF-8 in a stored string is written as U+FFFD rather than failing the whole write.
    const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    s.dirty = !AtomicFile::Write(s.path, text);
    return !s.dirty;
}

void Put(const std::string& key, Value value) {
    Store& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Must come before the assignment: a later load would clear the new value, and writing without
    // loading would replace the stored settings with this single key.
    Loaded();
    s.values[key] = std::move(value);
    WriteLocked(s);
}

}  // namespace

int Settings::GetInt(const std::string& key, int defaultValue) {
    Store& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    if (const int* i = std::get_if<int>(&it->second)) return *i;
    return defaultValue;
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
    Store& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

void Settings::SetInt(const std::string& key, int value) {
    Put(key, value);
}
void Settings::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

bool Settings::HasKey(const std::string& key) {
    Store& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    return Loaded().values.count(key) != 0;
}

void Settings::DeleteKey(const std::string& key) {
    Store& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    Loaded();
    // Deleting an absent key causes no write.
    if (s.values.erase(key) != 0) WriteLocked(s);
}

void Settings::DeleteAll() {
    Store& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    Loaded();
    s.values.clear();
    WriteLocked(s);
}

bool Settings::Save() {
    Store& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    Loaded();
    if (!s.dirty) return true;
    return WriteLocked(s);
}

// Changes that never reached the file are dropped. It also clears blocked, so a file that could
// not be moved aside gets another try.
void Settings::Reload() {
    Store& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    LoadLocked(s);
}

std::filesystem::path Settings::FilePath() {
    Store& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    return Loaded().path;
}

}  // namespace engine
