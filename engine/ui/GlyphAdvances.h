#pragma once

namespace engine {

// Horizontal advances of the shipped font's glyphs (WenQuanYi Micro Hei), in em units, so that text is
// laid out as that font draws it whatever the backend. Printable ASCII has the font's own advances;
// every other code point is one em, as CJK ideographs and full-width punctuation are.
class GlyphAdvances {
public:
    // The font's design grid: advances below are in 1/kUnitsPerEm of an em.
    static constexpr int kUnitsPerEm = 2048;
    static constexpr char32_t kFirstTabled = 0x20;
    static constexpr char32_t kLastTabled = 0x7E;

    // Advance of `c` in font units.
    static int Units(char32_t c);
    // Advance of `c` in ems.
    static float Em(char32_t c);
};

}  // namespace engine
