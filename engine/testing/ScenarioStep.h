#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class TestDriver;

// One line of a scenario: what a player does or sees, in words, and the driver call that does or
// checks it. Build them with the factories so that a table of steps reads as a script.
struct ScenarioStep {
    using Action = std::function<::testing::AssertionResult(TestDriver&)>;

    std::string description;
    Action run;

    static ScenarioStep Tap(std::string path);
    static ScenarioStep Press(std::string path, int holdFrames);
    static ScenarioStep Drag(std::string path, Vector2 by, int frames = 8);
    static ScenarioStep Type(std::string path, std::string text);
    static ScenarioStep TapObject(std::string path);
    static ScenarioStep Wait(int frames);
    static ScenarioStep RunUntilShown(std::string path, int maxFrames = 320);
    static ScenarioStep RunUntil(std::string what, std::function<bool()> condition, int maxFrames = 320);
    static ScenarioStep ExpectShown(std::string path);
    static ScenarioStep ExpectHidden(std::string path);
    // The label's text without markup.
    static ScenarioStep ExpectText(std::string path, std::string text);
    static ScenarioStep ExpectSound(std::string clip);
    static ScenarioStep Check(std::string what, Action check);
};

}  // namespace engine
