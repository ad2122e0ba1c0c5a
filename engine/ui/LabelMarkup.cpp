/*
 * Turns bracket markup in label text into coloured and underlined runs, or takes it out. Parse and
 * Strip both scan from the front and ask Match about the current position: a recognised tag is
 * skipped by its length, other text goes through byte by byte. Open colours form a stack, while
 * underline is a plain on/off flag that does not nest.
 */
#include "engine/ui/LabelMarkup.h"

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Writes `length` only when a tag is found and `rgb` only for Tag::Color, so callers must look at
// the returned tag first.
LabelMarkup::Tag LabelMarkup::Match(std::string_view text, size_t pos, size_t& length, uint32_t& rgb) {
    std::string_view rest = text.substr(pos);
    if (rest.empty() || rest[0] != '[') return Tag::None;
    if (rest.starts_with("[-]")) {
        length = 3;
        return Tag::Pop;
    }
    if (rest.starts_with("[u]")) {
        length = 3;
        return Tag::Underline;
    }
    if (rest.starts_with("[/u]")) {
        length = 4;
        return Tag::EndUnderline;
    }
    // A colour tag is exactly eight bytes, so "[FF80]" stays plain text. The size test comes first
    // because rest[7] must exist.
    if (rest.size() >= 8 && rest[7] == ']') {
        uint32_t value = 0;
        for (size_t i = 1; i <= 6; ++i) {
            int d = HexDigit(rest[i]);
            if (d < 0) return Tag::None;
            value = (value << 4) | static_cast<uint32_t>(d);
        }
        rgb = value;
        length = 8;
        return Tag::Color;
    }
    return Tag::None;
}

std::vector<LabelMarkup::Line> LabelMarkup::Parse(std::string_view text) {
    std::vector<Line> lines(1);
    std::vector<uint32_t> colors;
    bool underline = false;
    Run current;
    // Closes the current run and starts the next one in the style now in force, so colour and
    // underline carry over a line break.
    auto flush = [&] {
        if (!current.text.empty()) lines.back().push_back(current);
        current.text.clear();
        current.hasColor = !colors.empty();
        current.rgb = colors.empty() ? 0 : colors.back();
        current.underline = underline;
    };
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '\r') {
            ++i;
            continue;
        }
        if (c == '\n') {
            flush();
            lines.emplace_back();
            ++i;
            continue;
        }
        size_t length = 0;
        uint32_t rgb = 0;
        Tag tag = Match(text, i, length, rgb);
        if (tag == Tag::None) {
            current.text.push_back(c);
            ++i;
            continue;
        }
        // Apply the tag after closing the run that precedes it.
        if (!current.text.empty()) lines.back().push_back(current);
        current.text.clear();
        switch (tag) {
            case Tag::Color:
                colors.push_back(rgb);
                break;
            case Tag::Pop:
                // A [-] with no colour open is still removed from the text but changes nothing.
                if (!colors.empty()) colors.pop_back();
                break;
            case Tag::Underline:
                underline = true;
                break;
            case Tag::EndUnderline:
                underline = false;
                break;
            case Tag::None:
                break;
        }
        // With the stack, "[FF0000]a[00FF00]b[-]c" shows c in red again.
        current.hasColor = !colors.empty();
        current.rgb = colors.empty() ? 0 : colors.back();
        current.underline = underline;
        i += length;
    }
    flush();
    return lines;
}

std::string LabelMarkup::Strip(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t length = 0;
        uint32_t rgb = 0;
        if (Match(text, i, length, rgb) != Tag::None) {
            i += length;
            continue;
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

}  // namespace engine
