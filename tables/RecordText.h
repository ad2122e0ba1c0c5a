#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "tables/TableString.h"

// One-line field text and JSON for the table records. A record's ToString calls ToStringField once
// per field and its ToJson calls JsonField once per field, both in id order, with `true` for `isset`
// on required fields. Its FromJson loop tries FromJsonField once per field and throws on a key none
// of them takes; required fields use the overload without `isset`.
namespace Communication {

// The text a field value shows in ToString: numbers in decimal, strings as they are, lists by size.
template <class T>
requires std::is_arithmetic_v<T> std::string FieldText(T value) {
    return std::to_string(value);
}

inline const std::string& FieldText(const std::string& value) {
    return value;
}

template <class T>
std::string FieldText(const std::vector<T>& value) {
    return "List(" + std::to_string(value.size()) + ")";
}

// Appends "Label: value" when the field is present, preceded by ", " unless `first` is still set.
template <class T>
void ToStringField(std::string& text, std::string_view label, const T& value, bool isset, bool& first) {
    if (!isset) return;
    text += (first ? "" : ", ");
    text += label;
    text += ": ";
    text += FieldText(value);
    first = false;
}

template <class T>
void ToStringField(std::string& text, std::string_view label, const std::optional<T>& value, bool isset,
                   bool& first) {
    if (isset && value.has_value()) ToStringField(text, label, *value, true, first);
}

inline void ToStringField(std::string& text, std::string_view label, const TableString& value, bool isset,
                          bool& first) {
    if (isset && value.has_value()) ToStringField(text, label, *value, true, first);
}

// Appends "Label: value" whether the field is present or not: numbers in decimal (bytes signed),
// booleans as True or False, an absent text as nothing. For records whose text shows every field.
template <class T>
requires std::is_arithmetic_v<T> void EveryFieldText(std::string& text, std::string_view label, T value) {
    text += label;
    text += ": ";
    if constexpr (std::is_same_v<T, bool>)
        text += value ? "True" : "False";
    else
        text += std::to_string(value);
}

inline void EveryFieldText(std::string& text, std::string_view label, const TableString& value) {
    text += label;
    text += ": ";
    if (value.has_value()) text += *value;
}

// Sets json[name] to the field value when the field is present.
template <class T>
void JsonField(nlohmann::json& json, const char* name, const T& value, bool isset) {
    if (isset) json[name] = value;
}

template <class T>
void JsonField(nlohmann::json& json, const char* name, const std::optional<T>& value, bool isset) {
    if (isset && value.has_value()) json[name] = (*value);
}

inline void JsonField(nlohmann::json& json, const char* name, const TableString& value, bool isset) {
    if (isset && value.has_value()) json[name] = *value;
}

// When `key` is `name`, sets the field from `json` (marking it present) and returns true; a value
// of the wrong JSON type throws as nlohmann::json::get does.
template <class T>
bool FromJsonField(const std::string& key, const nlohmann::json& json, std::string_view name, T& value) {
    if (key != name) return false;
    value = json.get<T>();
    return true;
}

template <class T>
bool FromJsonField(const std::string& key, const nlohmann::json& json, std::string_view name, T& value,
                   bool& isset) {
    if (!FromJsonField(key, json, name, value)) return false;
    isset = true;
    return true;
}

template <class T>
bool FromJsonField(const std::string& key, const nlohmann::json& json, std::string_view name,
                   std::optional<T>& value, bool& isset) {
    if (key != name) return false;
    value = json.get<T>();
    isset = true;
    return true;
}

inline bool FromJsonField(const std::string& key, const nlohmann::json& json, std::string_view name,
                          TableString& value, bool& isset) {
    if (key != name) return false;
    value = json.get<std::string>();
    isset = true;
    return true;
}

}  // namespace Communication
