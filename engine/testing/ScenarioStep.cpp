/*
 * Builds steps that pair a description with a deferred driver call. Nothing happens when a factory
 * is called; the action runs once Scenario::Run reaches the step, and the description is used to
 * name it if it fails. The lambdas therefore capture their arguments by value, as the factory's
 * parameters are gone by then.
 */
#include "engine/testing/ScenarioStep.h"

#include <utility>

#include "engine/audio/AudioRecorder.h"
#include "engine/testing/TestDriver.h"

namespace engine {

ScenarioStep ScenarioStep::Tap(std::string path) {
    return {"tap " + path, [path](TestDriver& d) { return d.Tap(path); }};
}

ScenarioStep ScenarioStep::Press(std::string path, int holdFrames) {
    return {"press " + path + " for " + std::to_string(holdFrames) + " frames",
            [path, holdFrames](TestDriver& d) { return d.Press(path, holdFrames); }};
}

// The description leaves out distance and frames, so two drags of one path read the same in a
// failure.
ScenarioStep ScenarioStep::Drag(std::string path, Vector2 by, int frames) {
    return {"drag " + path, [path, by, frames](TestDriver& d) { return d.Drag(path, by, frames); }};
}

ScenarioStep ScenarioStep::Type(std::string path, std::string text) {
    return {"type \"" + text + "\" into " + path, [path, text](TestDriver& d) { return d.Type(path, text); }};
}

ScenarioStep ScenarioStep::TapObject(std::string path) {
    return {"tap the scene object " + path, [path](TestDriver& d) { return d.TapObject(path); }};
}

// Cannot fail by itself; it only lets frames pass for the steps that follow.
ScenarioStep ScenarioStep::Wait(int frames) {
    return {"wait " + std::to_string(frames) + " frames", [frames](TestDriver& d) {
                d.Step(frames);
                return ::testing::AssertionSuccess();
            }};
}

ScenarioStep ScenarioStep::RunUntilShown(std::string path, int maxFrames) {
    return {"run until " + path + " is shown",
            [path, maxFrames](TestDriver& d) { return d.RunUntilShown(path, maxFrames); }};
}

// The condition is called while the step runs, not when the table is built, so whatever it refers
// to must still exist then. The text serves both the description and the driver's own message.
ScenarioStep ScenarioStep::RunUntil(std::string what, std::function<bool()> condition, int maxFrames) {
    return {"run until " + what, [what, condition = std::move(condition), maxFrames](TestDriver& d) {
                return d.WaitFor(what, condition, maxFrames);
            }};
}

// Looks once at the present state and steps no frames; use RunUntilShown for something that takes
// time to appear.
ScenarioStep ScenarioStep::ExpectShown(std::string path) {
    return {"expect " + path + " shown", [path](TestDriver& d) -> ::testing::AssertionResult {
                if (d.IsShown(path)) return ::testing::AssertionSuccess();
                return ::testing::AssertionFailure() << "'" << path << "' is not shown";
            }};
}

// Passes whenever IsShown says no, whatever the reason.
ScenarioStep ScenarioStep::ExpectHidden(std::string path) {
    return {"expect " + path + " hidden", [path](TestDriver& d) -> ::testing::AssertionResult {
                if (!d.IsShown(path)) return ::testing::AssertionSuccess();
                return ::testing::AssertionFailure() << "'" << path << "' is shown";
            }};
}

ScenarioStep ScenarioStep::ExpectText(std::string path, std::string text) {
    return {"expect " + path + " to read \"" + text + "\"",
            [path, text](TestDriver& d) { return d.ExpectText(path, text); }};
}

// Passes on any play the recorder holds, including one from before this step. A failure lists the
// recorded clips, which helps to spot a wrong name.
ScenarioStep ScenarioStep::ExpectSound(std::string clip) {
    return {"expect the sound " + clip, [clip](TestDriver& d) -> ::testing::AssertionResult {
                if (d.Sounds().CountOf(clip) > 0) return ::testing::AssertionSuccess();
                auto failure = ::testing::AssertionFailure() << "'" << clip << "' was not played; played:";
                if (d.Sounds().Plays().empty()) failure << " nothing";
                for (const AudioRecorder::Play& p : d.Sounds().Plays()) failure << " '" << p.clip << "'";
                return failure;
            }};
}

// The action is taken as given; an empty one makes a step that Scenario::Run reports as failed.
ScenarioStep ScenarioStep::Check(std::string what, Action check) {
    return {std::move(what), std::move(check)};
}

}  // namespace engine
