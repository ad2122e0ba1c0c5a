/*
 * Stores level loaders by name and queues load requests in the engine's shared state. A request
 * only records a pending load; the registered loader builds the level when it is run later.
 * Loaders made from content files report unusable files as fatal errors.
 */
#include "engine/core/LevelLoader.h"

#include <nlohmann/json.hpp>

#include "engine/core/EngineImpl.h"
#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTree.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {
Engine::Impl& Im() {
    return Engine::Instance().impl();
}
}  // namespace

// Registering a name again replaces its build index and loader.
void LevelLoader::RegisterLevel(const std::string& name, int buildIndex, Loader loader) {
    Im().levels[name] = Engine::Impl::Level{buildIndex, std::move(loader)};
}

LevelLoader::Loader LevelLoader::LevelFromContent(const std::string& contentPath) {
    // The path is captured by value because the loader outlives this call; the file is first read
    // when the loader runs.
    return [contentPath] {
        auto text = Resources::LoadText(contentPath);
        // A level that cannot be built leaves nothing to run: a missing or malformed file is fatal.
        if (!text) {
            const auto file = Resources::Locate(contentPath, {});
            FatalError::Raise(FatalError::Kind::ContentUnusable, file ? file->string() : contentPath,
                              file ? "cannot be read" : "missing");
            return;
        }
        // Checks JSON syntax only, without throwing; well-formed text with unexpected contents
        // still goes on to BuildSceneText.
        if (!nlohmann::json::accept(*text)) {
            const auto file = Resources::Locate(contentPath, {});
            FatalError::Raise(FatalError::Kind::ContentUnusable, file ? file->string() : contentPath, "damaged");
            return;
        }
        ObjectTree::BuildSceneText(*text, contentPath);
    };
}

bool LevelLoader::HasLevel(std::string_view name) {
    return Im().levels.count(name) != 0;
}

AsyncOperation* LevelLoader::LoadLevelAsync(const std::string& name) {
    Engine::Impl& im = Im();
    if (im.levels.find(name) == im.levels.end()) {
        Log::Error("LoadLevelAsync: no level named \"" + name + "\"");
        return nullptr;
    }
    // The operation is owned through a pointer, so `op` stays valid when more operations are
    // added.
    im.operations.push_back(std::make_unique<AsyncOperation>());
    AsyncOperation* op = im.operations.back().get();
    im.loads.push_back(Engine::Impl::PendingLoad{name, op, 0});
    return op;
}

bool LevelLoader::isLoadingLevel() {
    return !Im().loads.empty();
}
const std::string& LevelLoader::loadedLevelName() {
    return Im().loadedLevelName;
}
int LevelLoader::loadedLevelIndex() {
    return Im().loadedLevel;
}

}  // namespace engine
