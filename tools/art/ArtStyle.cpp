/*
 * Loads the palette and the shared SVG shapes, pastes them into pictures, and reads the atlas
 * hints from a picture's root tag. Load must merge the palette before it gathers the shapes, since
 * it substitutes their tokens as it appends them to defs_. Expand therefore substitutes only the
 * picture's own text and inserts defs_ as it stands. ReadBorder and ReadPage need no loaded style
 * and look no further than the opening <svg> tag.
 */
#include "tools/art/ArtStyle.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot read");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The end of the opening tag of the root <svg> element (one past its '>'), or npos.
size_t RootTagEnd(const std::string& svg, size_t& start) {
    // Without an <svg, start is left at npos, so callers test the returned end before they use
    // start.
    start = svg.find("<svg");
    if (start == std::string::npos) return std::string::npos;
    size_t end = svg.find('>', start);
    return end == std::string::npos ? end : end + 1;
}

}  // namespace

ArtStyle ArtStyle::Load(const std::filesystem::path& artRoot) {
    ArtStyle style;
    const auto defs = artRoot / "defs";
    const auto palette = defs / "palette.json";
    try {
        style.tokens_.Merge(nlohmann::json::parse(ReadText(palette)), palette.string());
    } catch (const nlohmann::json::exception& e) {
        // Only JSON errors are wrapped here, because ReadText and Merge already put the path into
        // their own messages.
        throw std::runtime_error(palette.string() + ": " + e.what());
    }
    std::vector<std::filesystem::path> shapes;
    for (const auto& entry : std::filesystem::directory_iterator(defs))
        if (entry.path().extension() == ".svg") shapes.push_back(entry.path());
    // directory_iterator gives no fixed order; sorting keeps defs_ the same from run to run and
    // machine to machine.
    std::sort(shapes.begin(), shapes.end());
    for (const auto& file : shapes) {
        const std::string text = ReadText(file);
        const size_t open = text.find("<defs>");
        const size_t close = text.find("</defs>");
        if (open == std::string::npos || close == std::string::npos || close < open)
            throw std::runtime_error(file.string() + ": no <defs> element");
        // 6 is the length of "<defs>": for "<defs>A</defs>" open is 0 and close is 7, so one
        // character from offset 6 is kept. The wrapper is dropped because Expand puts a single
        // <defs> around all the shapes.
        style.defs_ += style.tokens_.Substitute(text.substr(open + 6, close - open - 6), file.string());
    }
    return style;
}

std::string ArtStyle::Expand(const std::string& svg, const std::string& where) const {
    size_t start = 0;
    const size_t end = RootTagEnd(svg, start);
    if (end == std::string::npos) throw std::runtime_error(where + ": no <svg> element");
    std::string body = tokens_.Substitute(svg, where);
    size_t bodyStart = 0;
    // The tag end is searched again because a token inside the opening tag changes its length, so
    // the offset found in svg may not fit body.
    const size_t insert = RootTagEnd(body, bodyStart);
    if (defs_.empty()) return body;
    return body.substr(0, insert) + "<defs>" + defs_ + "</defs>" + body.substr(insert);
}

ArtStyle::Border ArtStyle::ReadBorder(const std::string& svg, const std::string& where) {
    size_t start = 0;
    const size_t end = RootTagEnd(svg, start);
    Border b;
    if (end == std::string::npos) return b;
    const std::string tag = svg.substr(start, end - start);
    const size_t at = tag.find("data-border=\"");
    if (at == std::string::npos) return b;
    const size_t valueStart = at + 13;
    const size_t valueEnd = tag.find('"', valueStart);
    std::istringstream in(tag.substr(valueStart, valueEnd - valueStart));
    // Extraction stops at the first text that is not a number, so fewer than four values fail here
    // just as a negative one does.
    if (!(in >> b.left >> b.top >> b.right >> b.bottom) || b.left < 0 || b.top < 0 || b.right < 0 ||
        b.bottom < 0)
        throw std::runtime_error(where + ": data-border needs four whole numbers, left top right bottom");
    return b;
}

std::string ArtStyle::ReadPage(const std::string& svg, const std::string& where) {
    size_t start = 0;
    const size_t end = RootTagEnd(svg, start);
    if (end == std::string::npos) return {};
    const std::string tag = svg.substr(start, end - start);
    const size_t at = tag.find("data-page=");
    if (at == std::string::npos) return {};
    // "data-page=" has 10 characters, so at + 10 is the quote and at + 11 the first letter of the
    // name. Either quote mark is accepted, and the value must close with the same one.
    const size_t valueStart = at + 11;
    const char quote = valueStart <= tag.size() ? tag[valueStart - 1] : '\0';
    const size_t valueEnd = quote == '"' || quote == '\'' ? tag.find(quote, valueStart) : std::string::npos;
    const std::string page = valueEnd == std::string::npos ? std::string() : tag.substr(valueStart, valueEnd - valueStart);
    const bool plain = !page.empty() && std::all_of(page.begin(), page.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
    // An attribute that is present but empty or unquoted is an error too; only a missing attribute
    // gives an empty page.
    if (!plain) throw std::runtime_error(where + ": data-page needs a name of letters, digits and '_'");
    return page;
}
