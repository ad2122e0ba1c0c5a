/*
 * Walks the text one sequence at a time: the lead byte gives the length and first bits, and each
 * following byte adds six. Empty text is valid.
 */
#include "fuzz/support/Utf8.h"

#include <cstddef>

bool Utf8::IsValid(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t len = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2, code = c & 0x1F, least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3, code = c & 0x0F, least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4, code = c & 0x07, least = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end fails here, before its missing bytes are read.
        if (i + len > text.size()) return false;
        for (size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            code = (code << 6) | (cc & 0x3F);
        }
        // Bytes C0 AF decode to 0x2F, below the two-byte least of 0x80, and fail; ED A0 80 gives
        // the surrogate 0xD800.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}
