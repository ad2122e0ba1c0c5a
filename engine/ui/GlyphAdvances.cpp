#include "engine/ui/GlyphAdvances.h"

#include <array>

namespace engine {

namespace {

// Advances of U+0020..U+007E, eight to a row.
constexpr std::array<int, GlyphAdvances::kLastTabled - GlyphAdvances::kFirstTabled + 1> kAscii = {
    532, 551, 823, 1323, 1128, 1690, 1438, 463,  // ' '.."'"
    616, 616, 1128, 1128, 512, 659, 549, 764,  // '('..'/'
    1128, 1128, 1128, 1128, 1128, 1128, 1128, 1128,  // '0'..'7'
    1128, 1128, 549, 549, 1128, 1128, 1128, 872,  // '8'..'?'
    1774, 1245, 1272, 1235, 1401, 1081, 1006, 1413,  // '@'..'G'
    1436, 694, 555, 1186, 1006, 1782, 1493, 1520,  // 'H'..'O'
    1180, 1518, 1208, 1063, 1063, 1430, 1163, 1810,  // 'P'..'W'
    1120, 1079, 1104, 621, 764, 621, 1090, 842,  // 'X'..'_'
    1182, 1087, 1200, 948, 1200, 1096, 674, 1061,  // '`'..'g'
    1206, 530, 530, 1016, 530, 1835, 1206, 1182,  // 'h'..'o'
    1200, 1200, 817, 924, 694, 1206, 981, 1528,  // 'p'..'w'
    1024, 1001, 903, 725, 1128, 725, 1128,  // 'x'..'~'
};

}  // namespace

int GlyphAdvances::Units(char32_t c) {
    if (c >= kFirstTabled && c <= kLastTabled) return kAscii[c - kFirstTabled];
    // Control characters take no room; everything else a full em.
    if (c < kFirstTabled || c == 0x7F) return 0;
    return kUnitsPerEm;
}

float GlyphAdvances::Em(char32_t c) {
    return static_cast<float>(Units(c)) / static_cast<float>(kUnitsPerEm);
}

}  // namespace engine
