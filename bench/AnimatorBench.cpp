// A frame of limb motion: figures walking with keyframed children, as a shelter full of survivors does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/ui/ViewModule.h"

namespace {

// Paths from the figure's root. WalkController aims its tracks at them and Figure builds its
// objects from them, so sharing one list keeps the two in step.
constexpr const char* kParts[] = {"Body",      "Body/Head", "Body/ArmL", "Body/ArmR",  "Body/Weapon",
                                  "Body/LegL", "Body/LegR", "Body/Hair", "Body/Armor", "Body/Helmet"};

// Ten rotation tracks, one per part, plus a position track and a scale track make the 12 that the
// benchmark's label states; change that text along with the tracks.
nlohmann::json WalkController() {
    nlohmann::json tracks = nlohmann::json::array();
    for (const char* part : kParts)
        tracks.push_back(
            {{"path", part}, {"property", "rotation"}, {"keys", {{0, -10}, {0.5, 10}, {1, -10}}}});
    // Every track ends on the values it starts with, so the last pose matches the first.
    tracks.push_back(
        {{"path", "Body"}, {"property", "position"}, {"keys", {{0, 0, 0}, {0.5, 0, 3}, {1, 0, 0}}}});
    tracks.push_back(
        {{"path", "Body/Head"}, {"property", "scale"}, {"keys", {{0, 1, 1}, {0.5, 1.02, 0.98}, {1, 1, 1}}}});
    return {{"default", "Walk"}, {"states", {{{"name", "Walk"}, {"length", 0.8}, {"tracks", tracks}}}}};
}

engine::GameObject* Figure(int i, const nlohmann::json& controller) {
    engine::GameObject* root = engine::GameObject::Create("Figure" + std::to_string(i));
    engine::Transform* body = engine::GameObject::Create("Body", root->transform())->transform();
    // Body already exists as the parent of the rest. For the others substr(5) drops "Body/", so
    // "Body/Head" becomes a child called "Head".
    for (const char* part : kParts) {
        std::string name(part);
        if (name != "Body") engine::GameObject::Create(name.substr(5), body);
    }
    root->AddComponent<engine::Animator>()->SetController(controller);
    return root;
}

void BM_AnimatorTracks(benchmark::State& state) {
    engine::Engine::Instance().Reset();
    engine::ViewModule::Init();
    const nlohmann::json controller = WalkController();
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < state.range(0); ++i)
        animators.push_back(Figure(i, controller)->GetComponent<engine::Animator>());
    // Only Advance is timed, not a whole engine frame: 40 figures with 12 tracks each make 480
    // tracks per pass, moved on by 1/32.
    for (auto _ : state) {
        for (engine::Animator* a : animators) a->Advance(1.0f / 32.0f);
        // Makes the compiler treat memory as read here, so it cannot drop the writes as unused.
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(state.range(0)) + " figures, 12 tracks each, one frame");
    engine::Engine::Instance().Reset();
}
BENCHMARK(BM_AnimatorTracks)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
