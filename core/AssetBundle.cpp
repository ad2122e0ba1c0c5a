/*
 * Unpacks a whole zip archive into memory in one go and then serves assets from the unpacked
 * entries by name, without touching the archive again. FromBytes is all or nothing: one bad entry
 * rejects the bundle. LoadAsset turns an entry into text or an object template and keeps the
 * result in a second map, which Unload empties together with the entries.
 */
#include "core/AssetBundle.h"

#include <zip.h>

#include "engine/core/Object.h"
#include "engine/core/ObjectTree.h"

std::shared_ptr<AssetBundle> AssetBundle::FromBytes(const std::string& bytes, const std::string& source) {
    if (bytes.empty()) return nullptr;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves ownership of the buffer with the caller: libzip reads straight from it, so the
    // bytes must stay put until the archive is discarded below.
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (src == nullptr) {
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    zip_error_fini(&error);
    if (archive == nullptr) {
        // A failed open does not take over the source, so it has to be freed here; after a
        // successful one the archive owns it.
        zip_source_free(src);
        return nullptr;
    }
    auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
    bundle->source_ = source;
    bool ok = true;
    std::size_t total = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || static_cast<std::size_t>(count) > kMaxEntries) ok = false;
    for (zip_int64_t i = 0; ok && i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 || st.name == nullptr ||
            (st.valid & ZIP_STAT_SIZE) == 0) {
            ok = false;
            break;
        }
        std::string file = st.name;
        if (!file.empty() && file.back() == '/') continue;  // a folder entry
        // Adds up the unpacked sizes the archive declares, before this entry's buffer is
        // allocated. Folder entries were skipped above and add nothing.
        total += static_cast<std::size_t>(st.size);
        if (total > kMaxTotalBytes) {
            ok = false;
            break;
        }
        zip_file_t* f = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (f == nullptr) {
            ok = false;
            break;
        }
        Entry entry;
        entry.bytes.resize(static_cast<std::size_t>(st.size));
        const zip_int64_t got = zip_fread(f, entry.bytes.data(), st.size);
        zip_fclose(f);
        // A short read counts as failure too, so no entry is kept with part of its content.
        if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) {
            ok = false;
            break;
        }
        const std::size_t slash = file.rfind('/');
        const std::size_t dot = file.rfind('.');
        std::string name = file;
        // The dot must come after the last slash to start an extension: "ui/Main.json" becomes
        // "ui/Main" with ".json", while "v1.2/readme" keeps its full name and has none.
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
            entry.extension = file.substr(dot);
            name = file.substr(0, dot);
        }
        // Entries that differ only in extension share one key, and the later one in the archive
        // replaces the earlier.
        bundle->entries_[name] = std::move(entry);
    }
    zip_discard(archive);  // frees the source too
    if (!ok) return nullptr;
    return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

std::shared_ptr<LoadedAsset> AssetBundle::LoadAsset(const std::string& name, EAssetType type) {
    auto done = loaded_.find(name);
    // A kept asset that is no longer usable is built afresh from its entry and replaced in the
    // map.
    if (done != loaded_.end() && done->second->Usable()) return done->second;
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    auto asset = std::make_shared<LoadedAsset>();
    asset->type = type;
    asset->path = source_ + "/" + name;
    // Only a ".json" entry asked for as a type outside this list is built into a template; a Scene
    // stays text even when its entry is ".json".
    const bool text = type == EAssetType::Txt || type == EAssetType::Lua || type == EAssetType::Version ||
                      type == EAssetType::Scene || it->second.extension != ".json";
    if (text) {
        asset->bytes = it->second.bytes;
    } else {
        engine::GameObject* prefab = engine::ObjectTree::BuildTemplateText(it->second.bytes, asset->path);
        // Nothing is kept on failure, so the next request tries to build it again.
        if (prefab == nullptr) return nullptr;  // logged by the tree builder
        asset->prefab = prefab;
        asset->isPrefab = true;
    }
    loaded_[name] = asset;
    return asset;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    entries_.clear();
    if (unloadAllLoadedObjects) {
        for (auto& [name, asset] : loaded_) {
            // Text assets have no template to destroy. Without the flag, templates stay alive and
            // only the bundle's hold on the assets is dropped.
            if (engine::GameObject* prefab = asset->Template()) engine::DestroyImmediate(prefab);
        }
    }
    loaded_.clear();
}
