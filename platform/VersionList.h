#pragma once

#include <string>
#include <utility>
#include <vector>

// A list of file names and digest texts: "name:digest" entries joined by '#'. Entries keep the order in
// which their names first came in; the digest is an opaque text, compared as it is.
class VersionList {
public:
    using Entry = std::pair<std::string, std::string>;

    // Adds a new name at the end; a name already present throws std::runtime_error.
    void Add(const std::string& name, const std::string& digest);
    // Sets the digest of a name, adding it at the end when new.
    void Set(const std::string& name, const std::string& digest);
    bool Remove(const std::string& name);
    const std::string* Find(const std::string& name) const;
    bool Contains(const std::string& name) const { return Find(name) != nullptr; }
    void Clear() { entries.clear(); }
    size_t Count() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    const std::vector<Entry>& Entries() const { return entries; }
    const Entry& Front() const { return entries.front(); }

    // name ":" digest "#" for every entry, without the last '#'.
    std::string Write() const;

    // The text split at '#', and each part split at ':'.
    static std::vector<std::string> Split(const std::string& text, char separator);
    // A list file's bytes as they are (no byte-order sniffing); "" when missing.
    static std::string ReadFile(const std::string& path);
    // A name from a list is plain text: valid UTF-8 without control characters.
    static bool IsPrintableName(const std::string& name);

private:
    std::vector<Entry> entries;
};
