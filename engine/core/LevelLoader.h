#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"

namespace engine {

// The engine's level loader (the game's own SceneManager works through it). Levels by name. A level is
// registered with its build index and a loader that builds its objects (for a level file, LevelFromContent).
// LoadLevelAsync starts a background load that finishes a few frames later: then every root object not marked
// DontDestroyOnLoad is destroyed, the loader builds the new level (its Awake/OnEnable run), and every active
// component gets OnLevelWasLoaded(buildIndex).
class LevelLoader {
public:
    using Loader = std::function<void()>;

    // Frames a load takes from request to activation: the level is built at activation, so a load
    // waits only for the next frame's level step, never inside the request.
    static constexpr int kLoadFrames = 1;

    static void RegisterLevel(const std::string& name, int buildIndex, Loader loader);
    // A loader that builds the scene file at `contentPath` (see ObjectTree) from the content folder.
    static Loader LevelFromContent(const std::string& contentPath);
    static bool HasLevel(std::string_view name);
    // nullptr (logged) for an unknown level. The operation stays valid until the engine is reset.
    static AsyncOperation* LoadLevelAsync(const std::string& name);
    static bool isLoadingLevel();
    static const std::string& loadedLevelName();
    // -1 before the first level.
    static int loadedLevelIndex();
};

}  // namespace engine
