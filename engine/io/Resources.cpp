/*
 * Finds content files by relative path under two root folders and returns them as text, bytes,
 * name lists, prefab templates or objects made by registered loaders. Most loads go through
 * Locate, which refuses unsuitable paths and tries the content root before the generated one, and
 * then ReadAll. Prefabs and loader-made objects are cached in one mutex-guarded Store under the
 * path as requested. A kind needs RegisterLoaderFor before LoadFor can serve it. File reading,
 * template building and loaders run with the mutex released.
 */
#include "engine/io/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Ref.h"
#include "engine/io/NumericOrder.h"

namespace engine {

namespace {
// Both caches use the path string as the caller wrote it, so "door" and "door.json" get separate
// entries even when they lead to the same file. The transparent std::less<> lets find take a
// string_view without building a string.
struct Store {
    std::mutex mutex;
    std::optional<std::filesystem::path> root;
    std::optional<std::filesystem::path> generated;
    std::filesystem::path exe;
    std::map<std::string, Ref<GameObject>, std::less<>> prefabs;
    struct Kind {
        std::vector<std::string> extensions;
        Resources::Loader loader;
        std::map<std::string, std::shared_ptr<void>, std::less<>> cache;
    };
    std::map<std::type_index, Kind> kinds;
};

// Allocated once and never deleted, so the store stays usable while other static objects are being
// destroyed at exit.
Store& S() {
    static Store* s = new Store();
    return *s;
}

const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return (v != nullptr && *v != '\0') ? v : nullptr;
}

// A path given to SetExecutablePath wins over the /proc link; an empty result makes contentRoot
// skip the folders around the executable.
std::filesystem::path ExecutablePath() {
    if (!S().exe.empty()) return S().exe;
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : p;
}

// Relative, '/'-separated, no "..", no empty name.
bool SafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The <= allows for a trailing slash: for "a/" the last round starts at 2, sees an empty part
    // and stops.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Compares whole parts, so "a/../b" is refused while "a..b" passes.
        if (part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

// One line per failed lookup: a refused path or a missing resource of the kind.
void LogMissing(const char* kind, std::string_view path) {
    if (!SafePath(path))
        Log::Error(std::string("Resources: refused ") + kind + " path \"" + std::string(path) + "\"");
    else
        Log::Error(std::string("Resources: missing ") + kind + " \"" + std::string(path) + "\"");
}

// An empty file gives an empty vector; nullopt is for a file that could not be read.
std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}
}  // namespace

// The first source that applies wins: the explicit root, the environment variable, a folder near
// the executable, then the source tree. Only the folders near the executable are checked for
// existence. The lock is confined to its block.
std::filesystem::path Resources::contentRoot() {
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        if (S().root) return *S().root;
    }
    if (const char* dir = Env("SHELTER_CONTENT_DIR")) return dir;
    std::error_code ec;
    const std::filesystem::path exe = ExecutablePath();
    if (!exe.empty()) {
        const auto dir = exe.parent_path();
        // For /opt/x/bin/game this tries /opt/x/bin/content, then /opt/x/share/shelter/content.
        for (const auto& candidate : {dir / "content", dir.parent_path() / "share" / "shelter" / "content"})
            if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    return std::filesystem::path(SHELTER_SOURCE_DIR) / "content";
}

void Resources::SetContentRoot(const std::filesystem::path& root) {
    std::lock_guard<std::mutex> lock(S().mutex);
    if (root.empty())
        S().root.reset();
    else
        S().root = root;
}

// Follows the same precedence as contentRoot, but may return an empty path, which means there is
// no generated root; Locate and ScanFolder skip it.
std::filesystem::path Resources::generatedRoot() {
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        if (S().generated) return *S().generated;
    }
    if (const char* dir = Env("SHELTER_GENERATED_CONTENT_DIR")) return dir;
#ifdef SHELTER_GENERATED_CONTENT_DIR
    return SHELTER_GENERATED_CONTENT_DIR;
#else
    return {};
#endif
}

void Resources::SetGeneratedRoot(const std::filesystem::path& root) {
    std::lock_guard<std::mutex> lock(S().mutex);
    if (root.empty())
        S().generated.reset();
    else
        S().generated = root;
}

void Resources::SetExecutablePath(const std::filesystem::path& exe) {
    std::error_code ec;
    // Made absolute now, so a later change of working directory does not alter which folder it
    // refers to.
    auto abs = std::filesystem::absolute(exe, ec);
    std::lock_guard<std::mutex> lock(S().mutex);
    S().exe = ec ? exe : abs;
}

// Within a root the exact name comes first, then the extensions in the order given. For "ui/title"
// with ".txt" and ".json", content/ui/title, title.txt and title.json are all tried before the
// generated root, so a content file hides a generated one of the same name.
std::optional<std::filesystem::path> Resources::Locate(std::string_view path,
                                                       const std::vector<std::string>& extensions) {
    if (!SafePath(path)) return std::nullopt;
    const std::filesystem::path relative(std::string{path});
    std::error_code ec;
    for (const auto& root : {contentRoot(), generatedRoot()}) {
        if (root.empty()) continue;
        const std::filesystem::path base = root / relative;
        if (std::filesystem::is_regular_file(base, ec)) return base;
        for (const auto& ext : extensions) {
            if (ext.empty()) continue;
            std::filesystem::path p = base;
            // Appends to the name and keeps a dot already in it: "level.1" becomes "level.1.json".
            p += ext;
            if (std::filesystem::is_regular_file(p, ec)) return p;
        }
    }
    return std::nullopt;
}

namespace {

// The names (stems) of the files directly in `folder` with one of the extensions, over both roots, each
// once, in NumericOrder; `found` tells whether the folder is in either root.
std::set<std::string, NumericOrder> ScanFolder(const std::filesystem::path& relative,
                                               const std::vector<std::string>& extensions, bool& found) {
    std::set<std::string, NumericOrder> names;
    found = false;
    std::error_code ec;
    for (const auto& root : {Resources::contentRoot(), Resources::generatedRoot()}) {
        if (root.empty() || !std::filesystem::is_directory(root / relative, ec)) continue;
        found = true;
        for (std::filesystem::directory_iterator it(root / relative, ec), end; !ec && it != end;
             it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            const std::string ext = it->path().extension().string();
            // The match is exact, including the leading dot and letter case. Two files that differ
            // only in extension, such as a.png and a.jpg, leave one stem in the set.
            if (std::find(extensions.begin(), extensions.end(), ext) != extensions.end())
                names.insert(it->path().stem().string());
        }
    }
    return names;
}

}  // namespace

// A missing folder and a folder without matches both return an empty list, but only the missing
// one is logged. ListNumbered tells the two apart by its return value.
std::vector<std::string> Resources::ListFolder(std::string_view folder,
                                               const std::vector<std::string>& extensions) {
    if (!SafePath(folder)) {
        LogMissing("folder", folder);
        return {};
    }
    bool found = false;
    auto names = ScanFolder(std::filesystem::path(std::string{folder}), extensions, found);
    if (!found) LogMissing("folder", folder);
    return {names.begin(), names.end()};
}

// Asks without logging a miss, so it suits optional resources.
bool Resources::Exists(std::string_view path, const std::vector<std::string>& extensions) {
    return SafePath(path) && Locate(path, extensions).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // The order decides between files that share a stem: with a.txt and a.bytes present,
    // LoadText("a") reads a.txt while LoadBytes("a") reads a.bytes.
    auto file = Locate(path, {".txt", ".json", ".bytes", ".xml"});
    if (!file) {
        LogMissing("text", path);
        return std::nullopt;
    }
    auto bytes = ReadAll(*file);
    if (!bytes) {
        Log::Error("Resources: cannot read \"" + file->string() + "\"");
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

// Returns paths without extensions, in the form that the load functions accept. One stem that is
// not a number fails the whole call, while a folder without matching files gives an empty list.
std::optional<std::vector<std::string>> Resources::ListNumbered(std::string_view folder,
                                                                const std::vector<std::string>& extensions) {
    if (!SafePath(folder)) {
        LogMissing("folder", folder);
        return std::nullopt;
    }
    bool found = false;
    const auto names = ScanFolder(std::filesystem::path(std::string{folder}), extensions, found);
    if (!found) {
        LogMissing("folder", folder);
        return std::nullopt;
    }
    std::map<long long, std::string> byNumber;
    for (const std::string& stem : names) {
        long long number = 0;
        const char* end = stem.data() + stem.size();
        const auto parsed = std::from_chars(stem.data(), end, number);
        // from_chars stops at the first character it cannot use, so the end check rejects "12a"; a
        // number too large for long long is rejected through ec.
        if (stem.empty() || parsed.ec != std::errc() || parsed.ptr != end) {
            Log::Error("Resources: \"" + std::string(folder) + "/" + stem + "\" is not named by a number");
            return std::nullopt;
        }
        // The map sorts by value, and emplace keeps the first path for a number: "01" sorts before
        // "1" in NumericOrder, so "01" stays.
        byNumber.emplace(number, std::string(folder) + "/" + stem);
    }
    std::vector<std::string> paths;
    paths.reserve(byNumber.size());
    for (auto& [number, path] : byNumber) paths.push_back(std::move(path));
    return paths;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
    auto file = Locate(path, {".bytes", ".txt"});
    if (!file) {
        LogMissing("bytes", path);
        return std::nullopt;
    }
    auto bytes = ReadAll(*file);
    if (!bytes) Log::Error("Resources: cannot read \"" + file->string() + "\"");
    return bytes;
}

// Repeated calls return the same template while its Ref still yields an object. The pointer is
// shared with the cache, and UnloadAll passes it to Destroy.
GameObject* Resources::LoadPrefab(std::string_view path) {
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        auto it = S().prefabs.find(path);
        if (it != S().prefabs.end()) {
            if (GameObject* g = it->second.get()) return g;
            // The cached object is gone, so the entry is dropped and the template is built again
            // from its file.
            S().prefabs.erase(it);
        }
    }
    auto file = Locate(path, {".json"});
    if (!file) {
        LogMissing("prefab", path);
        return nullptr;
    }
    auto bytes = ReadAll(*file);
    if (!bytes) {
        Log::Error("Resources: cannot read \"" + file->string() + "\"");
        return nullptr;
    }
    // Runs without the lock: std::mutex is not recursive, so a build that loaded another resource
    // through this class would otherwise lock up.
    GameObject* tmpl = ObjectTree::BuildTemplateText(std::string(bytes->begin(), bytes->end()), path);
    // Failures are not cached, so the next call tries the file again.
    if (tmpl == nullptr) return nullptr;
    std::lock_guard<std::mutex> lock(S().mutex);
    S().prefabs[std::string(path)] = tmpl;
    return tmpl;
}

void Resources::RegisterLoaderFor(std::type_index kind, std::vector<std::string> extensions, Loader loader) {
    std::lock_guard<std::mutex> lock(S().mutex);
    auto& k = S().kinds[kind];
    k.extensions = std::move(extensions);
    k.loader = std::move(loader);
    // Objects made by the earlier loader must not be served as the new loader's work; callers that
    // hold them keep them alive.
    k.cache.clear();
}

// The type is erased to void, so the caller must cast back to the type that the loader registered
// for `kind` really makes.
std::shared_ptr<void> Resources::LoadFor(std::type_index kind, std::string_view path) {
    std::vector<std::string> extensions;
    Loader loader;
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        auto it = S().kinds.find(kind);
        if (it == S().kinds.end() || !it->second.loader) {
            Log::Error("Resources: no loader for the kind of \"" + std::string(path) + "\"");
            return nullptr;
        }
        auto hit = it->second.cache.find(path);
        if (hit != it->second.cache.end()) return hit->second;
        // Copied out so the loader can run after the lock is released, even if the kind is
        // registered again meanwhile.
        extensions = it->second.extensions;
        loader = it->second.loader;
    }
    auto file = Locate(path, extensions);
    if (!file) {
        LogMissing("resource", path);
        return nullptr;
    }
    auto bytes = ReadAll(*file);
    if (!bytes) {
        Log::Error("Resources: cannot read \"" + file->string() + "\"");
        return nullptr;
    }
    std::shared_ptr<void> made;
    // A std::exception from a loader becomes a logged null result, the same as a loader that
    // returns null.
    try {
        made = loader(*file, *bytes);
    } catch (const std::exception& e) {
        Log::Error("Resources: loading \"" + file->string() + "\" failed: " + e.what());
        return nullptr;
    }
    if (!made) {
        Log::Error("Resources: cannot load \"" + file->string() + "\"");
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(S().mutex);
    S().kinds[kind].cache[std::string(path)] = made;
    return made;
}

// Returns how many loader-made objects were dropped; prefabs are not considered.
int Resources::UnloadUnusedAssets() {
    std::lock_guard<std::mutex> lock(S().mutex);
    int dropped = 0;
    for (auto& [kind, k] : S().kinds) {
        for (auto it = k.cache.begin(); it != k.cache.end();) {
            // A count of 1 means the cache is the only owner; one outside holder makes it 2 and
            // the entry stays. An object held by another cached object that is visited later
            // therefore survives until the next call.
            if (it->second.use_count() == 1) {
                it = k.cache.erase(it);
                ++dropped;
            } else {
                ++it;
            }
        }
    }
    return dropped;
}

// Prefab templates are destroyed even if a caller still has the pointer, whereas loader-made
// objects live on with their other owners. The registered loaders stay, so LoadFor works again
// straight away.
void Resources::UnloadAll() {
    std::lock_guard<std::mutex> lock(S().mutex);
    for (auto& [path, ref] : S().prefabs)
        if (GameObject* g = ref.get()) Destroy(g);
    S().prefabs.clear();
    for (auto& [kind, k] : S().kinds) k.cache.clear();
}

}  // namespace engine
