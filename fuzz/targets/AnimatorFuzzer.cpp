// Animator controllers: whatever the file holds, the controller keeps only named states and has a
// default when it has states, and playing it with every parameter flipped gives sane times and frames.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/AnimatorPlayback.h"
#include "fuzz/support/FuzzCheck.h"

using engine::AnimatorController;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    const auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    const AnimatorController c = AnimatorController::FromJson(doc);
    for (const auto& s : c.states) FUZZ_CHECK(!s.name.empty(), "states have names");
    for (const auto& t : c.transitions) FUZZ_CHECK(!t.to.empty(), "transitions lead somewhere");
    FUZZ_CHECK(c.states.empty() || !c.defaultState.empty(), "a controller with states has a default");

    engine::AnimatorPlayback playback;
    playback.SetController(c);
    for (size_t step = 0; step < 64; ++step) {
        for (size_t k = 0; k < c.transitions.size(); ++k) {
            for (const auto& [name, value] : c.transitions[k].conditions) {
                playback.SetBool(name, ((step + k) % 3 == 0) ? value : !value);
            }
        }
        playback.Update(1.0f / 32.0f);
        FUZZ_CHECK(!(playback.NormalizedTime() < 0.0f), "time does not run backwards");
        const auto* state = c.Find(playback.CurrentState());
        if (state != nullptr && state->frames > 0) {
            const int frame = playback.Frame();
            FUZZ_CHECK(frame >= 0 && frame < state->frames, "the sprite frame is one of the state's");
        }
    }
    return 0;
}
