// A frame of the game at the main scene, headless: the whole loop (input, life cycle, routines, tweens)
// and the draw list the window would show, stepped with an exact dt as the tests do.
#include <benchmark/benchmark.h>

#include <memory>

#include "flow/LogicMainScene.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestDriver.h"
#include "tables/DataManager.h"
#include "ui/LoadingUI.h"
#include "flow/GameModule.h"

namespace {

constexpr double kDt = 1.0 / 32.0;

// The game booted once from its first scene to the main scene with the loading panel gone, in a
// private data folder; false when it does not get there.
struct BootedGame {
    engine::TempFolder data{true};
    engine::LogCapture log;
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::TestDriver> driver;
    bool booted = false;

    BootedGame() {
        driver = std::make_unique<engine::TestDriver>();
        engine::Engine::Instance().SetBackend(&backend);
        GameModule::Register();
        engine::Random::Seed(20261226u);
        booted = driver->Boot(GameModule::kFirstScene) &&
                 driver->RunUntil(
                     [] {
                         return DataManager::Instance().LoadCount() == 4 &&
                                LogicMainScene::MainScene() != nullptr &&
                                !LogicMainScene::MainScene()->ShowingLoading() && !LoadingUI::Instance().mono;
                     },
                     400);
    }
};

BootedGame& Game() {
    static BootedGame* game = new BootedGame();  // kept for the process, as the game's singletons are
    return *game;
}

void BM_MainSceneFrame(benchmark::State& state) {
    BootedGame& game = Game();
    if (!game.booted) {
        state.SkipWithError("the game did not reach the main scene");
        return;
    }
    for (auto _ : state) {
        engine::Engine::Instance().Step(kDt);
        game.log.Clear();
    }
    state.counters["commands"] = static_cast<double>(game.backend.drawList().commands.size());
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);

// A frame of the widget sample layout (sliced panel, labels, button, bar and an animated sprite),
// which draws on every frame. Run alone: it resets the engine the main scene runs on.
void BM_SampleLayoutFrame(benchmark::State& state) {
    engine::LogCapture log;
    engine::TestDriver driver;
    engine::HeadlessBackend backend;
    engine::Engine::Instance().SetBackend(&backend);
    const auto text = engine::Resources::LoadText("engine_samples/sample_layout.json");
    if (!text || engine::ObjectTree::BuildSceneText(*text, "sample layout").empty()) {
        state.SkipWithError("the sample layout does not load");
        return;
    }
    for (auto _ : state) {
        engine::Engine::Instance().Step(kDt);
        log.Clear();
    }
    state.counters["commands"] = static_cast<double>(backend.drawList().commands.size());
    engine::Engine::Instance().SetBackend(nullptr);
}
BENCHMARK(BM_SampleLayoutFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
