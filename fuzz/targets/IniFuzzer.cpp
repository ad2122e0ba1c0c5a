// INI text: every stored key reads back through the getters, names are kept lower-case, and the
// sections written out as INI text parse to the same sections again.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/IniReader.h"
#include "fuzz/support/FuzzCheck.h"

namespace {

// The input is parsed once, and each section and key found is checked against the getters while
// the same data is written out as text. A second reader then parses that text, and both readers
// must hold equal data.
bool IsLower(const std::string& text) {
    for (unsigned char c : text) {
        // The unsigned char keeps bytes above 127 in the range std::tolower accepts.
        if (std::tolower(c) != c) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    IniReader ini;
    ini.Parse(text);
    std::string written;
    for (const auto& [section, keys] : ini.Data()) {
        FUZZ_CHECK(!section.empty() && IsLower(section), "section names are lower-case and not empty");
        // The header is written on one line below, so a line break in the name would split it.
        FUZZ_CHECK(section.find('\n') == std::string::npos, "a section name is one line");
        written += "[" + section + "]\n";
        for (const auto& [key, value] : keys) {
            FUZZ_CHECK(!key.empty() && IsLower(key), "keys are lower-case and not empty");
            FUZZ_CHECK(key.find('=') == std::string::npos, "a key holds no '='");
            FUZZ_CHECK(ini.GetValue(section, key) == value, "a stored value reads back");
            // The odd default shows when it was used: an empty value must give "\x01", a value of
            // "a" must give "a".
            FUZZ_CHECK(ini.GetString(section, key, "\x01") == (value.empty() ? "\x01" : value),
                       "a stored string reads back, an empty one as the default");
            (void)ini.GetInt(section, key, 0);
            (void)ini.GetFloat(section, key, 0.0f);
            (void)ini.GetDouble(section, key, 0.0);
            written += key + "=" + value + "\n";
        }
    }
    IniReader again;
    again.Parse(written);
    FUZZ_CHECK(again.Data() == ini.Data(), "written out and parsed again gives the same sections");
    return 0;
}
