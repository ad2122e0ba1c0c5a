#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Lays label text out in a box with the shipped font's own advances (GlyphAdvances), so layouts come
// out the same in every backend and as wide as the font draws them.
class TextLayout {
public:
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    enum class Alignment { Left, Center, Right };

    struct Options {
        int fontSize = 20;
        float width = 200.0f;  // box size; ResizeFreely ignores it
        float height = 30.0f;
        Overflow overflow = Overflow::ShrinkContent;
        Alignment alignment = Alignment::Left;
        float spacingY = 0.0f;
        int maxLines = 0;    // 0: no limit
        bool markup = true;  // false: brackets are plain text
        Color color = Color::white();

        bool operator==(const Options&) const = default;
    };
    struct Run {
        std::string text;
        float x = 0.0f;  // from the box's left edge
        float y = 0.0f;  // from the box's top edge, downwards
        float width = 0.0f;
        Color color;
        bool underline = false;
    };
    struct Result {
        std::vector<Run> runs;
        int fontSize = 0;  // after shrinking
        float printedWidth = 0.0f;
        float printedHeight = 0.0f;
        int lines = 0;
    };

    static Result Layout(std::string_view text, const Options& options);
    // Advance of one code point at `fontSize`, in (fractional) pixels.
    static float Advance(char32_t c, int fontSize);
    static float Measure(std::string_view plainText, int fontSize);
};

}  // namespace engine
