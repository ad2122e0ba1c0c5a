#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class GameObject;

// Where a player would put a finger to reach an object, and whether the finger would reach it:
// the real hit-testing decides who takes the pointer at that point, and a miss is told in words
// (hidden, disabled, covered by which widget, caught by a panel that takes no input, or nothing).
class TapTarget {
public:
    // A widget: the middle of its visible part through the UI camera that draws it.
    static TapTarget Widget(GameObject* target, const std::string& path);
    // A scene object: its collider's middle through `camera` (the main camera when null).
    static TapTarget SceneObject(GameObject* target, const std::string& path, const Camera* camera);

    // A screen point to tap was found (the object exists and something draws it on screen).
    bool placed() const { return placed_; }
    Vector2 point() const { return point_; }
    // Success when a tap at point() now reaches the target; else why not.
    ::testing::AssertionResult Reached() const;

private:
    ::testing::AssertionResult WidgetReached() const;
    ::testing::AssertionResult SceneObjectReached() const;
    std::string At() const;

    GameObject* target_ = nullptr;
    std::string path_;
    const Camera* camera_ = nullptr;
    bool widget_ = true;
    bool placed_ = false;
    std::string unplaced_;
    Vector2 point_;
};

}  // namespace engine
