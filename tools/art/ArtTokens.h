#pragma once

#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

// Named values ("ink" → "#15141c", "line" → "3") written as {name} in art sources. A value may name
// another token; lookups follow such chains. Later layers override earlier ones.
class ArtTokens {
public:
    // Adds every string or number of a flat JSON object; throws on any other value.
    void Merge(const nlohmann::json& object, const std::string& where);
    void Set(const std::string& name, const std::string& value) { values_[name] = value; }
    bool Has(const std::string& name) const { return values_.count(name) != 0; }

    // The final value of `name`; throws naming `where` when it is unknown or loops.
    std::string Resolve(const std::string& name, const std::string& where) const;
    // Replaces every {name} in `text` (names: lower-case letters, digits, '_'); throws on an unknown one.
    std::string Substitute(const std::string& text, const std::string& where) const;

private:
    std::map<std::string, std::string> values_;
};
