// Label markup: the lines' runs hold exactly the stripped text, runs are never empty, and text
// without brackets comes through unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ui/LabelMarkup.h"
#include "fuzz/support/FuzzCheck.h"

using engine::LabelMarkup;

// Parse and Strip handle the same input separately, and the text joined from Parse's runs is
// compared with Strip's result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto lines = LabelMarkup::Parse(text);
    std::string joined;
    for (size_t l = 0; l < lines.size(); ++l) {
        // Breaks go between lines and not after the last, so two lines "a" and "b" join to "a\nb".
        if (l > 0) joined += '\n';
        for (const auto& run : lines[l]) {
            FUZZ_CHECK(!run.text.empty(), "runs are never empty");
            FUZZ_CHECK(run.text.find('\n') == std::string::npos, "a run is on one line");
            FUZZ_CHECK(run.hasColor || run.rgb == 0, "a run without colour has none");
            FUZZ_CHECK(run.rgb <= 0xFFFFFF, "a colour is RRGGBB");
            joined += run.text;
        }
    }
    std::string stripped = LabelMarkup::Strip(text);
    // Carriage returns are dropped from the stripped side only, so a run that held one would fail
    // the comparison.
    std::erase(stripped, '\r');
    FUZZ_CHECK(joined == stripped, "the runs hold the stripped text");
    // Empty stripped text still counts as one line, and "a\nb" as two.
    FUZZ_CHECK(lines.size() == static_cast<size_t>(std::count(stripped.begin(), stripped.end(), '\n')) + 1,
               "one line per line break, and one more");
    if (text.find('[') == std::string::npos) {
        FUZZ_CHECK(LabelMarkup::Strip(text) == text, "text without brackets is not changed");
    }
    FUZZ_CHECK(LabelMarkup::Strip(LabelMarkup::Strip(text)).size() <= LabelMarkup::Strip(text).size(),
               "stripping never adds");
    return 0;
}
