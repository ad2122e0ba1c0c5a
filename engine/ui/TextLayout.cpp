/*
 * Places label text as positioned runs, each of one colour and underline state. Layout first turns
 * the text into a flat list of glyphs, then wraps that list, again at each smaller font size while
 * shrinking content does not fit, and finally merges neighbouring glyphs of the same style into
 * runs. The wrapped lines only point into the glyph list, so the list must stay alive and
 * unchanged until the runs are built.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Utf8.h"
#include "engine/ui/GlyphAdvances.h"
#include "engine/ui/LabelMarkup.h"

namespace engine {

namespace {

// One decoded code point with its final style. A line break is a glyph of its own that carries no
// bytes and is not placed on a line.
struct Glyph {
    char32_t code;
    std::string bytes;
    Color color;
    bool underline;
    bool lineBreak;
};

// The bytes a glyph shows: the input's own, or U+FFFD for a malformed part.
std::string GlyphBytes(std::string_view s, size_t start, size_t end, char32_t code) {
    // Input that already holds a proper U+FFFD is passed on as it is; only other bytes that decode
    // to it are replaced.
    if (code == Utf8::kReplacement && s.substr(start, end - start) != Utf8::kReplacementBytes)
        return std::string(Utf8::kReplacementBytes);
    return std::string(s.substr(start, end - start));
}

Color FromRgb(uint32_t rgb, float alpha) {
    return Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                 static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
                 alpha);
}

// Flattens both input forms into the same glyph list, so wrapping need not know about markup.
// Parse has already dropped '\r' and split the lines; the plain branch does both itself.
std::vector<Glyph> ToGlyphs(std::string_view text, const TextLayout::Options& o) {
    std::vector<Glyph> glyphs;
    auto add = [&](std::string_view s, Color color, bool underline) {
        for (size_t i = 0; i < s.size();) {
            size_t start = i;
            char32_t code = Utf8::Decode(s, i);
            glyphs.push_back(Glyph{code, GlyphBytes(s, start, i, code), color, underline, false});
        }
    };
    if (!o.markup) {
        for (size_t i = 0; i < text.size();) {
            size_t start = i;
            char32_t code = Utf8::Decode(text, i);
            if (code == '\r') continue;
            bool br = code == '\n';
            glyphs.push_back(
                Glyph{code, br ? std::string() : GlyphBytes(text, start, i, code), o.color, false, br});
        }
        return glyphs;
    }
    auto lines = LabelMarkup::Parse(text);
    for (size_t l = 0; l < lines.size(); ++l) {
        // Breaks go between lines, not after the last one, so n parsed lines give n - 1 break
        // glyphs.
        if (l > 0) glyphs.push_back(Glyph{'\n', {}, o.color, false, true});
        for (const auto& run : lines[l]) {
            // A markup colour keeps the label's alpha.
            add(run.text, run.hasColor ? FromRgb(run.rgb, o.color.a) : o.color, run.underline);
        }
    }
    return glyphs;
}

// Marks that close a phrase: a wrapped line does not start with one.
bool ClosesAPhrase(char32_t c) {
    static constexpr std::u32string_view kClosing = U"。，、！？：；）」』】》〉…～％,.!?:;)%";
    return kClosing.find(c) != std::u32string_view::npos;
}

struct Line {
    std::vector<const Glyph*> glyphs;
    float width = 0.0f;
};

// Fills lines greedily; a maxWidth of 0 or less breaks only at line break glyphs. There is at
// least one line, even for empty input, and the first glyph of a line is accepted however wide it
// is. A space does not start a wrap, so it may hang past the edge.
std::vector<Line> Wrap(const std::vector<Glyph>& glyphs, int fontSize, float maxWidth) {
    std::vector<Line> lines(1);
    for (const Glyph& g : glyphs) {
        if (g.lineBreak) {
            lines.emplace_back();
            continue;
        }
        float adv = TextLayout::Advance(g.code, fontSize);
        Line& line = lines.back();
        if (maxWidth > 0.0f && !line.glyphs.empty() && line.width + adv > maxWidth + 0.01f && g.code != ' ') {
            // Break after the last space when the line has one, else before this glyph.
            size_t cut = line.glyphs.size();
            // Searches backwards for the start of the word being split. If "ab cd" is on the line
            // and "e" does not fit, cut is 3: "ab " stays and "cd" moves down to be joined by "e".
            for (size_t k = line.glyphs.size(); k-- > 0;) {
                if (line.glyphs[k]->code == ' ') {
                    cut = k + 1;
                    break;
                }
                if (line.glyphs[k]->code >= 0x2E80) break;  // CJK breaks anywhere
            }
            // Breaking before a closing mark takes the glyph before it down too.
            if (cut == line.glyphs.size() && cut > 1 && ClosesAPhrase(g.code) &&
                !ClosesAPhrase(line.glyphs[cut - 1]->code) && line.glyphs[cut - 1]->code != ' ')
                --cut;
            Line next;
            for (size_t k = cut; k < line.glyphs.size(); ++k) {
                next.glyphs.push_back(line.glyphs[k]);
                next.width += TextLayout::Advance(line.glyphs[k]->code, fontSize);
            }
            line.glyphs.resize(cut);
            // Summed afresh from the glyphs that stay, since the old width included those moved
            // down.
            line.width = 0.0f;
            for (const Glyph* kept : line.glyphs) line.width += TextLayout::Advance(kept->code, fontSize);
            lines.push_back(std::move(next));
        }
        // Goes through lines.back() again because the push_back above may have moved the lines,
        // leaving `line` dangling, and because the glyph belongs on the new line.
        lines.back().glyphs.push_back(&g);
        lines.back().width += adv;
    }
    return lines;
}

}  // namespace

float TextLayout::Advance(char32_t c, int fontSize) {
    // Unrounded: the font places glyphs at fractions of a pixel, so a run is as wide as their sum.
    return GlyphAdvances::Em(c) * static_cast<float>(fontSize);
}

// Measures the text as a single line: '\n' adds no width, and markup brackets count as ordinary
// characters.
float TextLayout::Measure(std::string_view plainText, int fontSize) {
    float w = 0.0f;
    for (size_t i = 0; i < plainText.size();) w += Advance(Utf8::Decode(plainText, i), fontSize);
    return w;
}

TextLayout::Result TextLayout::Layout(std::string_view text, const Options& o) {
    std::vector<Glyph> glyphs = ToGlyphs(text, o);
    int fontSize = std::max(1, o.fontSize);
    bool wrap = o.overflow != Overflow::ResizeFreely;
    std::vector<Line> lines;
    // Each pass either leaves the loop or lowers the size by one, so it ends at size 1 at the
    // latest. Wrapping is redone each time because smaller glyphs may need fewer lines.
    for (;;) {
        lines = Wrap(glyphs, fontSize, wrap ? o.width : 0.0f);
        const bool tooManyLines = o.maxLines > 0 && static_cast<int>(lines.size()) > o.maxLines;
        // Shrinking keeps every word: a text over its line limit is set smaller, not cut.
        if (tooManyLines && o.overflow == Overflow::ShrinkContent && fontSize > 1) {
            --fontSize;
            continue;
        }
        if (tooManyLines) lines.resize(o.maxLines);
        // Spacing counts only between lines. Two lines at size 20 with spacing 2 need 42; for a
        // height of 30 they shrink to size 14, where 28 + 2 fits.
        float h = static_cast<float>(lines.size()) * fontSize +
                  static_cast<float>(std::max<size_t>(lines.size(), 1) - 1) * o.spacingY;
        if (o.overflow != Overflow::ShrinkContent || h <= o.height + 0.01f || fontSize <= 1) break;
        --fontSize;
    }
    Result result;
    result.fontSize = fontSize;
    float lineStep = static_cast<float>(fontSize) + o.spacingY;
    float boxWidth = wrap ? o.width : 0.0f;
    for (const Line& l : lines) boxWidth = std::max(boxWidth, wrap ? 0.0f : l.width);
    if (!wrap) {
        boxWidth = 0.0f;
        for (const Line& l : lines) boxWidth = std::max(boxWidth, l.width);
    }
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float y = static_cast<float>(li) * lineStep;
        // Only lines that fit whole are kept: with height 30, size 20 and no spacing, the second
        // line would end at 40 and is left out.
        if (o.overflow == Overflow::ClampContent && y + static_cast<float>(fontSize) > o.height + 0.01f)
            break;
        float x = 0.0f;
        if (o.alignment == Alignment::Center) x = std::round((boxWidth - line.width) * 0.5f);
        if (o.alignment == Alignment::Right) x = boxWidth - line.width;
        Run current;
        bool open = false;
        for (const Glyph* g : line.glyphs) {
            float adv = Advance(g->code, fontSize);
            // A change of colour or underline ends the run, and the next one starts at the x
            // reached so far.
            if (open && (!(g->color == current.color) || g->underline != current.underline)) {
                result.runs.push_back(current);
                open = false;
            }
            if (!open) {
                current = Run{{}, x, y, 0.0f, g->color, g->underline};
                open = true;
            }
            current.text += g->bytes;
            current.width += adv;
            x += adv;
        }
        if (open) result.runs.push_back(current);
        result.printedWidth = std::max(result.printedWidth, line.width);
        result.lines = static_cast<int>(li) + 1;
    }
    // The check for zero lines matters when clamping drops even the first line; the spacing term
    // would otherwise count -1 gaps.
    result.printedHeight = result.lines > 0 ? static_cast<float>(result.lines) * fontSize +
                                                  static_cast<float>(result.lines - 1) * o.spacingY
                                            : 0.0f;
    return result;
}

}  // namespace engine
