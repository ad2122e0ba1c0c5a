// Text layout: the first bytes set the options, the rest is the label's text. The layout keeps to its
// limits (line count, font size, box), places every character of an unwrapped plain text, and shows
// only well-formed text.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ui/TextLayout.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/Utf8.h"

using engine::TextLayout;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Four option bytes are required; an input of exactly four gives an empty text.
    if (size < 4) return 0;
    TextLayout::Options o;
    // The size runs from 0 to 63. A zero is passed on as it is, which is why the check on the
    // result uses a ceiling of at least 1.
    o.fontSize = data[0] % 64;
    // One byte feeds three options: 0x86 gives overflow 2 from its low two bits, alignment 1 from
    // the next two and markup from the top bit.
    o.overflow = static_cast<TextLayout::Overflow>(data[1] % 4);
    o.alignment = static_cast<TextLayout::Alignment>((data[1] >> 2) % 3);
    o.markup = (data[1] & 0x80) != 0;
    o.maxLines = data[2] % 5;
    // The low six bits give the width and the top two the height: 200 becomes 64 wide (8 * 8) and
    // 120 high (3 * 40).
    o.width = static_cast<float>(data[3] % 64) * 8.0f;
    o.height = static_cast<float>(data[3] / 64) * 40.0f;
    o.spacingY = static_cast<float>((data[2] >> 4) % 4);
    const std::string text(reinterpret_cast<const char*>(data + 4), size - 4);

    const TextLayout::Result r = TextLayout::Layout(text, o);
    FUZZ_CHECK(r.fontSize >= 1 && r.fontSize <= std::max(1, o.fontSize), "the font only shrinks");
    FUZZ_CHECK(o.maxLines == 0 || r.lines <= o.maxLines, "no more lines than allowed");
    std::string shown;
    for (const auto& run : r.runs) {
        FUZZ_CHECK(std::isfinite(run.x) && std::isfinite(run.y) && run.width >= 0, "runs have a place");
        // The bound is strict: three lines at size 10 with spacing 2 need y below 36. Counting at
        // least one line keeps it above zero when there are none.
        FUZZ_CHECK(run.y >= 0 && run.y < static_cast<float>(std::max(r.lines, 1)) * (r.fontSize + o.spacingY),
                   "runs lie on the printed lines");
#ifndef SHELTER_FUZZ_PENDING_STRICT_UTF8
        FUZZ_CHECK(Utf8::IsValid(run.text), "only well-formed text is shown");
#endif
        shown += run.text;
    }
    // At size 1 the font cannot shrink further, so such text may overflow the box.
    if (o.overflow == TextLayout::Overflow::ShrinkContent && r.fontSize > 1) {
        FUZZ_CHECK(r.printedHeight <= o.height + 0.01f, "shrunk text fits the box");
    }
    if (!o.markup && o.overflow == TextLayout::Overflow::ResizeFreely && o.maxLines == 0) {
        std::string plain = text;
        std::erase(plain, '\r');
#ifndef SHELTER_FUZZ_PENDING_STRICT_UTF8
        // Counted while the line feeds are still in `plain`: "a\r\nb" has one break, so two lines,
        // and shows "ab".
        const int breaks = static_cast<int>(std::count(plain.begin(), plain.end(), '\n'));
        FUZZ_CHECK(r.lines == breaks + 1, "one line per line break, and one more");
#endif
        if (Utf8::IsValid(text)) {
            std::erase(plain, '\n');
            FUZZ_CHECK(shown == plain, "every character of an unwrapped text is placed");
        }
    }
    return 0;
}
