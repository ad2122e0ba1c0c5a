/*
 * Turns INI text into a map of sections and reads typed values from it. Parse fills the map, and
 * the getters go through GetValue, which lower-cases its arguments just as Parse lower-cased the
 * names, so lookups ignore case. A missing entry and an empty value look the same, and the typed
 * getters answer both with the caller's default.
 */
#include "core/IniReader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trim(const std::string& text) {
    auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    std::size_t b = 0, e = text.size();
    while (b < e && isSpace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && isSpace(static_cast<unsigned char>(text[e - 1]))) --e;
    return text.substr(b, e - b);
}

template <class T>
bool ParseFloating(const std::string& raw, T& out) {
    std::string text = Trim(raw);
    if (text.empty()) return false;
    char* end = nullptr;
    // strtod reports overflow through errno and does not clear it, so an old error would otherwise
    // reject a good number. "1.5x" fails because parsing stops before the end, "1e999" because of
    // ERANGE; `out` is then left unchanged.
    errno = 0;
    double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE) return false;
    out = static_cast<T>(value);
    return true;
}

}  // namespace

void IniReader::Parse(const std::string& strInfo) {
    // Empty text keeps the data of the previous Parse; other text replaces it, even when it holds
    // no section.
    if (strInfo.empty()) return;
    m_dicIniData.clear();
    Section* current = nullptr;
    std::size_t start = 0;
    while (start < strInfo.size()) {
        std::size_t end = strInfo.find('\n', start);
        if (end == std::string::npos) end = strInfo.size();
        std::string line = Trim(strInfo.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == ';') continue;
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            std::string name = line.substr(1, line.size() - 2);
            // A repeated section continues the existing one, and "[]" leaves the current section
            // in force. The pointer stays valid because std::map does not move its elements on
            // insertion.
            if (!name.empty()) current = &m_dicIniData[Lower(name)];
            continue;
        }
        auto eq = line.find('=');
        if (eq == std::string::npos || current == nullptr) continue;
        // The first '=' splits the line, so "a=b=c" gives "a" and "b=c". Only the ends of the line
        // were trimmed: "Speed = 5" is stored as "speed " and " 5".
        std::string key = line.substr(0, eq);
        if (key.empty()) continue;
        current->emplace(Lower(key), line.substr(eq + 1));
    }
}

std::string IniReader::GetValue(const std::string& strSection, const std::string& strKey) const {
    if (strSection.empty() || strKey.empty()) return "";
    auto section = m_dicIniData.find(Lower(strSection));
    if (section == m_dicIniData.end()) return "";
    auto value = section->second.find(Lower(strKey));
    return value == section->second.end() ? "" : value->second;
}

int IniReader::GetInt(const std::string& strSection, const std::string& strKey, int nDefaule) const {
    std::string text = Trim(GetValue(strSection, strKey));
    if (text.empty()) return nDefaule;
    const char* first = text.data();
    // from_chars takes a minus sign but no plus. "+12" gives 12, while "12.5" or a number beyond
    // int gives the default.
    if (*first == '+') ++first;
    int value = 0;
    auto [ptr, ec] = std::from_chars(first, text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return nDefaule;
    return value;
}

float IniReader::GetFloat(const std::string& strSection, const std::string& strKey, float fDefaule) const {
    float value = 0;
    return ParseFloating(GetValue(strSection, strKey), value) ? value : fDefaule;
}

double IniReader::GetDouble(const std::string& strSection, const std::string& strKey, double dDefault) const {
    double value = 0;
    return ParseFloating(GetValue(strSection, strKey), value) ? value : dDefault;
}

std::string IniReader::GetString(const std::string& strSection, const std::string& strKey,
                                 const std::string& strDefault) const {
    std::string value = GetValue(strSection, strKey);
    return value.empty() ? strDefault : value;
}
