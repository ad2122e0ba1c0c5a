#pragma once

#include <string>
#include <utility>
#include <vector>

// Text fields of a form, sent URL-encoded in their order.
class WebForm {
public:
    void AddField(const std::string& name, const std::string& value) { fields.emplace_back(name, value); }
    const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields; }
    // name=value&name=value, each part percent-encoded.
    std::string Encode() const;
    static constexpr const char* contentType = "application/x-www-form-urlencoded";

private:
    std::vector<std::pair<std::string, std::string>> fields;
};
