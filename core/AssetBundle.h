#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/EAssetType.h"
#include "core/LoadedAsset.h"

// A bundle of resources in one zip archive of ours: each entry is named after its resource with the
// extension of its form (".json" object templates and level texts, ".bytes" or ".txt" texts).
class AssetBundle {
public:
    static constexpr std::size_t kMaxEntries = 4096;
    static constexpr std::size_t kMaxTotalBytes = 64u << 20;

    // The archive in `bytes`; nullptr when they are no readable archive (or too large unpacked).
    static std::shared_ptr<AssetBundle> FromBytes(const std::string& bytes, const std::string& source);

    bool Contains(const std::string& name) const { return entries_.count(name) != 0; }
    // Resource names, in order.
    std::vector<std::string> GetAllAssetNames() const;
    // The resource of that name as an asset of that kind; nullptr when the bundle has none. A
    // template is built once and handed out again.
    std::shared_ptr<LoadedAsset> LoadAsset(const std::string& name, EAssetType type);
    // Forgets the archive; with unloadAllLoadedObjects the templates built from it go too.
    void Unload(bool unloadAllLoadedObjects);

private:
    struct Entry {
        std::string extension;
        std::string bytes;
    };
    std::string source_;
    std::map<std::string, Entry> entries_;
    std::map<std::string, std::shared_ptr<LoadedAsset>> loaded_;
};
