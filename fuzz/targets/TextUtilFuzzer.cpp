// Text helpers: split pieces join back to the text, numbers split from a text print back to the
// same numbers, Base64 decodes to its text, and server tags are cut completely.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/Base64.h"
#include "core/TextUtil.h"
#include "engine/core/LogCapture.h"
#include "fuzz/support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte is the separator, so a one-byte input tests the empty text.
    if (size == 0) return 0;
    engine::LogCapture quiet;
    const char sign = static_cast<char>(data[0]);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto pieces = TextUtil::ConventString2StringBySplitSign(text, sign);
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Empty pieces count too: "a,,b" must give three, or putting one sign between neighbours
        // would not restore the text.
        FUZZ_CHECK(pieces[i].find(sign) == std::string::npos, "a piece holds no sign");
        if (i > 0) joined += sign;
        joined += pieces[i];
    }
    FUZZ_CHECK(joined == text, "the pieces join back to the text");

    // Text that holds something other than numbers may be refused with invalid_argument; an
    // exception of another type leaves the function uncaught.
    try {
        const auto ints = TextUtil::ConventString2IntBySplitSign(text, sign);
        FUZZ_CHECK(ints.size() == pieces.size(), "one number per piece");
        // A digit or minus as separator would make the printed text ambiguous: with '1', the
        // numbers 2 and 3 print as "213", but 21 and 3 as "2113", which splits into three pieces.
        if (sign != '-' && !(sign >= '0' && sign <= '9')) {
            std::string printed;
            for (size_t i = 0; i < ints.size(); ++i)
                printed += (i ? std::string(1, sign) : "") + std::to_string(ints[i]);
            FUZZ_CHECK(TextUtil::ConventString2IntBySplitSign(printed, sign) == ints, "numbers print back");
        }
    } catch (const std::invalid_argument&) {
    }
    try {
        // Only the count is compared here; the values are not printed back.
        const auto floats = TextUtil::ConventString2FloatBySplitSign(text, sign);
        FUZZ_CHECK(floats.size() == pieces.size(), "one number per piece");
    } catch (const std::invalid_argument&) {
    }

    const std::string encoded = TextUtil::ToBase64String(text);
    FUZZ_CHECK(Base64::Decode(encoded) == text, "Base64 decodes to its text");

    const std::string cut = TextUtil::CutServerStr(text);
    // Searching from the first '<' is enough, since the '>' of any whole tag comes after it. A
    // lone '>' before it, as in "a>b<c", passes.
    const size_t open = cut.find('<');
    FUZZ_CHECK(open == std::string::npos || cut.find('>', open) == std::string::npos,
               "no whole tag is left after cutting");
    (void)TextUtil::HandleServerStr(text);
    return 0;
}
