#include "platform/VersionList.h"

#include <stdexcept>

#include "core/FileUtils.h"
#include "core/TextUtil.h"
#include "engine/core/Utf8.h"

void VersionList::Add(const std::string& name, const std::string& digest) {
    if (Contains(name)) throw std::runtime_error("An item with the same key has already been added: " + name);
    entries.emplace_back(name, digest);
}

void VersionList::Set(const std::string& name, const std::string& digest) {
    for (auto& e : entries) {
        if (e.first == name) {
            e.second = digest;
            return;
        }
    }
    entries.emplace_back(name, digest);
}

bool VersionList::Remove(const std::string& name) {
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->first == name) {
            entries.erase(it);
            return true;
        }
    }
    return false;
}

const std::string* VersionList::Find(const std::string& name) const {
    for (const auto& e : entries) {
        if (e.first == name) return &e.second;
    }
    return nullptr;
}

std::string VersionList::Write() const {
    std::string out;
    for (const auto& e : entries) out += e.first + ":" + e.second + "#";
    if (!out.empty()) out.pop_back();
    return out;
}

std::vector<std::string> VersionList::Split(const std::string& text, char separator) {
    return TextUtil::ConventString2StringBySplitSign(text, separator);
}

std::string VersionList::ReadFile(const std::string& path) {
    if (!FileUtils::FileExists(path)) return "";
    const auto bytes = FileUtils::LoadByteFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

bool VersionList::IsPrintableName(const std::string& name) {
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F) return false;
    }
    return engine::Utf8::IsValid(name);
}
