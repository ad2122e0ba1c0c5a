#pragma once

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class GameObject;

// Read-only content by path below the content root. Paths use '/', are relative, and may leave out the
// file extension (the kind's extensions are tried in order). A missing or unusable resource is logged
// with its path and reads as absent. Paths that are absolute or climb out with ".." are refused.
//
// Kinds beyond text, bytes and prefabs plug in with RegisterLoader<T>(extensions, loader); Load<T> then
// caches by path.
class Resources {
public:
    // --content-dir, else $SHELTER_CONTENT_DIR, else "content" next to the executable's install (the
    // executable's folder or its "../share/shelter"), else the source tree's content folder.
    static std::filesystem::path contentRoot();
    static void SetContentRoot(const std::filesystem::path& root);
    // Content made by the build (the encoded tables), searched after contentRoot:
    // $SHELTER_GENERATED_CONTENT_DIR, else the build tree's content folder.
    static std::filesystem::path generatedRoot();
    static void SetGeneratedRoot(const std::filesystem::path& root);
    // For contentRoot: where the running executable lives (main passes argv[0]).
    static void SetExecutablePath(const std::filesystem::path& exe);

    // The file for `path`, trying the extensions (each with its leading dot) when the path has none.
    static std::optional<std::filesystem::path> Locate(std::string_view path,
                                                       const std::vector<std::string>& extensions);
    static bool Exists(std::string_view path, const std::vector<std::string>& extensions = {});

    // Names (without extension) of the files directly in `folder` whose extension is one of
    // `extensions` (each with its leading dot), from the content and generated roots together, each
    // once, in NumericOrder ("1", "3", ..., "19"). A folder in neither root is logged and reads empty.
    static std::vector<std::string> ListFolder(std::string_view folder,
                                               const std::vector<std::string>& extensions);

    // Extensions tried: none, ".txt", ".json", ".bytes", ".xml".
    static std::optional<std::string> LoadText(std::string_view path);
    // The content paths (folder + "/" + name, without the extension) of the files of `folder` with one of
    // the extensions, over both roots, ordered by their names read as integers (a name found in both roots
    // once). nullopt, logged, when the folder is missing from both roots or holds a file of those
    // extensions whose name is not an integer.
    static std::optional<std::vector<std::string>> ListNumbered(std::string_view folder,
                                                                const std::vector<std::string>& extensions);
    // Extensions tried: none, ".bytes", ".txt".
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);
    // A template object (dormant, out of the scene) from the prefab file (".json"); cached by path until
    // the engine is reset; nullptr when missing or malformed. Instantiate it to use it.
    static GameObject* LoadPrefab(std::string_view path);

    using Loader = std::function<std::shared_ptr<void>(const std::filesystem::path& file,
                                                       const std::vector<std::uint8_t>& bytes)>;
    template <class T>
    static void RegisterLoader(
        std::vector<std::string> extensions,
        std::function<std::shared_ptr<T>(const std::filesystem::path&, const std::vector<std::uint8_t>&)>
            loader) {
        RegisterLoaderFor(std::type_index(typeid(T)), std::move(extensions),
                          [loader](const std::filesystem::path& f, const std::vector<std::uint8_t>& b) {
                              return std::static_pointer_cast<void>(loader(f, b));
                          });
    }
    // Cached per path and kind; nullptr (logged) when missing, when the loader fails, or when no loader
    // is registered for T.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadFor(std::type_index(typeid(T)), path));
    }

    // Drops cached resources of the loader kinds that nothing outside the cache holds any more; returns
    // how many went. Prefab templates stay until UnloadAll.
    static int UnloadUnusedAssets();
    // Drops cached prefabs and loaded resources (the engine's reset does this).
    static void UnloadAll();

private:
    static void RegisterLoaderFor(std::type_index kind, std::vector<std::string> extensions, Loader loader);
    static std::shared_ptr<void> LoadFor(std::type_index kind, std::string_view path);
};

}  // namespace engine
