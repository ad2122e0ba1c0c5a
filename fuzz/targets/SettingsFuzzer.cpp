// The settings file: a file of int and string values reads back as written and stays; anything else is
// moved aside whole and never overwritten; a value stored afterwards survives a reload.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Settings.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzScratch.h"

namespace fs = std::filesystem;
using engine::Settings;

namespace {

// The input becomes settings.json in a scratch folder, and IsSettings decides from a separate
// parse whether the store should accept it. Accepted values are checked by ExpectValues, while a
// refused file must have moved. Then one value is stored, saved and reloaded, and the earlier
// values are checked again.
bool IsSettings(const nlohmann::json& doc) {
    if (doc.is_discarded() || !doc.is_object()) return false;
    for (const auto& [key, v] : doc.items()) {
        // The range matters as well as the type: 2147483648 is an integer but does not fit an int,
        // and 1.0 is not an integer to the parser.
        const bool isInt = v.is_number_integer() && v >= std::numeric_limits<int>::min() &&
                           v <= std::numeric_limits<int>::max();
        if (!isInt && !v.is_string()) return false;
    }
    return true;
}

void ExpectValues(const nlohmann::json& doc) {
    for (const auto& [key, v] : doc.items()) {
        FUZZ_CHECK(Settings::HasKey(key), "every stored key is there");
        if (v.is_string()) {
            FUZZ_CHECK(Settings::GetString(key, "\x01") == v.get<std::string>(), "a string reads back");
        } else {
            // Two defaults are tried because one could hide a missing value: a stored 7 equals the
            // first default but not the second.
            FUZZ_CHECK(Settings::GetInt(key, 7) == v.get<int>() && Settings::GetInt(key, -7) == v.get<int>(),
                       "a number reads back");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzScratch scratch;
    engine::LogCapture quiet;
    scratch.Reset(data, size);
    engine::DataFolder::SetOverride(scratch.Box());
    const fs::path file = scratch.Box() / "settings.json";
    // The file must be in place before Reload, which is what makes the store read this input and
    // not the previous run's.
    fs::copy_file(scratch.Input(), file);
    Settings::Reload();

    const std::vector<uint8_t> bytes(data, data + size);
    const auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    const bool good = IsSettings(doc);
    if (good) {
        ExpectValues(doc);
        FUZZ_CHECK(FuzzScratch::ReadAll(file) == bytes, "a good file is left as it is");
    } else {
        FUZZ_CHECK(!fs::exists(file), "an unusable file is moved aside");
        FUZZ_CHECK(FuzzScratch::ReadAll(scratch.Box() / "settings.json.corrupt-1") == bytes,
                   "the moved file is kept whole");
    }

    const std::string key = "fuzz.stored";
    // If the input already had this key, its old value is replaced below, so it is left out of the
    // last comparison.
    const bool had = good && doc.contains(key);
    Settings::SetString(key, "after");
    FUZZ_CHECK(Settings::Save(), "a value is stored");
    Settings::Reload();
    FUZZ_CHECK(Settings::GetString(key) == "after", "a stored value survives a reload");
    if (good) {
        nlohmann::json rest = doc;
        if (had) rest.erase(key);
        ExpectValues(rest);
    }
    // The override is lifted so that it does not stay on the scratch folder after the run.
    engine::DataFolder::SetOverride({});
    return 0;
}
