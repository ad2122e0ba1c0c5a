/*
 * Keeps a table of named values and replaces {name} in text with them. Merge fills the table,
 * Resolve follows a name through the table until it reaches text that is not itself a token name,
 * and Substitute scans a text and calls Resolve for each reference it finds.
 */
#include "tools/art/ArtTokens.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

bool IsTokenChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

void ArtTokens::Merge(const nlohmann::json& object, const std::string& where) {
    if (object.is_null()) return;
    if (!object.is_object()) throw std::runtime_error(where + ": colours must be an object");
    for (const auto& [name, value] : object.items()) {
        if (value.is_string())
            values_[name] = value.get<std::string>();
        else if (value.is_number())
            values_[name] = value.dump();
        else
            throw std::runtime_error(where + ": token \"" + name + "\" is neither text nor a number");
    }
}

std::string ArtTokens::Resolve(const std::string& name, const std::string& where) const {
    std::string current = name;
    // A chain without a loop visits each token at most once, so one lookup more than there are
    // tokens must miss. With a → b and b → #fff the lookups are a, b and #fff, and the third
    // misses and returns "#fff". Running out of hops proves a loop.
    for (size_t hops = 0; hops <= values_.size(); ++hops) {
        auto it = values_.find(current);
        if (it == values_.end()) {
            if (hops == 0) throw std::runtime_error(where + ": unknown token {" + name + "}");
            return current;
        }
        current = it->second;
    }
    throw std::runtime_error(where + ": token {" + name + "} refers to itself");
}

std::string ArtTokens::Substitute(const std::string& text, const std::string& where) const {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            size_t end = i + 1;
            while (end < text.size() && IsTokenChar(text[end])) ++end;
            // A brace counts as a reference only when a non-empty run of token characters is
            // closed by '}'. CSS such as {fill:red} stops at the ':' and is copied unchanged, and
            // so is {}.
            if (end < text.size() && text[end] == '}' && end > i + 1) {
                // The resolved value goes straight to out and is not scanned again for braces.
                out += Resolve(text.substr(i + 1, end - i - 1), where);
                i = end + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}
