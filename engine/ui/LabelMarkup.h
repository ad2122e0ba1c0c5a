#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Inline label markup: [RRGGBB] sets the colour, [-] returns to the previous one, [u] and [/u]
// underline, '\n' breaks the line. Anything else in brackets is plain text.
class LabelMarkup {
public:
    struct Run {
        std::string text;
        bool hasColor = false;  // false: the label's own colour
        uint32_t rgb = 0;       // 0xRRGGBB when hasColor
        bool underline = false;
    };
    using Line = std::vector<Run>;

    // Splits `text` into lines of runs; empty runs are dropped, empty lines kept.
    static std::vector<Line> Parse(std::string_view text);
    // The text with all recognised markup removed (line breaks kept).
    static std::string Strip(std::string_view text);

private:
    enum class Tag { None, Color, Pop, Underline, EndUnderline };
    // Recognises a tag at text[pos]; sets its length and colour.
    static Tag Match(std::string_view text, size_t pos, size_t& length, uint32_t& rgb);
};

}  // namespace engine
