/*
 * Decodes UTF-8 one code point at a time and checks whole strings by the same path. Decode reads
 * s[i] without a bounds test, so i must be below s.size(); IsValid's loop keeps to that.
 */
#include "engine/core/Utf8.h"

namespace engine {

char32_t Utf8::Decode(std::string_view s, size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    size_t len = 0;
    char32_t code = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        code = c & 0x0F;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        code = c & 0x07;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        ++i;
        return kReplacement;
    }
    for (size_t k = 1; k < len; ++k) {
        if (i + k >= s.size()) {
            i += k;
            return kReplacement;
        }
        const unsigned char cc = static_cast<unsigned char>(s[i + k]);
        const bool ok = k == 1 ? (cc >= lo && cc <= hi) : (cc & 0xC0) == 0x80;
        if (!ok) {
            // Steps over only the bytes accepted so far, so the offending byte starts the next
            // call: E2 41 gives kReplacement, then 'A'.
            i += k;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (cc & 0x3F);
    }
    i += len;
    return code;
}

bool Utf8::IsValid(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const size_t start = i;
        // A properly encoded U+FFFD decodes to the same value as a failure, so the consumed bytes
        // tell them apart.
        if (Decode(s, i) == kReplacement && s.substr(start, i - start) != kReplacementBytes) return false;
    }
    return true;
}

}  // namespace engine
