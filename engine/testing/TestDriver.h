#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class GameObject;

// Drives the engine in tests: a fresh engine and fresh game instances (ProcessInstances) on construction
// and again on destruction, frames stepped with an exact dt (1/32 s unless told otherwise), waits
// measured in frames or simulated seconds only.
//
// It plays like a player: taps, presses, drags, pinches and typing go in as the window's pointer,
// touch and text events, so the real hit-testing and event system decide who gets them. Paths run
// from a root through children, inactive objects included ("UIRoot_uipkg/Camera/Panel/BtnOk"). An
// action on a widget that a player could not reach (hidden, disabled, covered, in a closing panel)
// still happens at the same point, and its result fails naming who took the tap instead.
class TestDriver {
public:
    static constexpr double kDefaultDt = 1.0 / 32.0;
    static constexpr int kScreenWidth = 1280;
    static constexpr int kScreenHeight = 720;

    // The screen is kScreenWidth × kScreenHeight unless told otherwise.
    TestDriver();
    TestDriver(int screenWidth, int screenHeight);
    ~TestDriver();
    TestDriver(const TestDriver&) = delete;
    TestDriver& operator=(const TestDriver&) = delete;

    // An empty scene.
    void Boot();
    // Loads a registered level and steps until it is in place; false (logged) when it is unknown or does
    // not finish within maxFrames.
    bool Boot(const std::string& levelName, int maxFrames = 100);
    // Builds the scene from JSON text (see ObjectTree) and returns its roots.
    std::vector<GameObject*> BootJson(std::string_view sceneJson, std::string_view source = "test scene");

    void Step(int frames = 1, double dt = kDefaultDt);
    // Steps until pred() holds (checked before each frame); false when maxFrames frames ran without it.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames, double dt = kDefaultDt);
    // The same with the limit in simulated (unscaled) seconds.
    bool RunUntilSeconds(const std::function<bool()>& pred, double maxSeconds, double dt = kDefaultDt);
    // Steps for `seconds` of unscaled simulated time (rounded up to whole frames).
    void RunFor(double seconds, double dt = kDefaultDt);
    // RunUntil with a failure that says what was waited for and for how long.
    ::testing::AssertionResult WaitFor(std::string_view what, const std::function<bool()>& pred,
                                       int maxFrames, double dt = kDefaultDt);
    ::testing::AssertionResult RunUntilShown(std::string_view path, int maxFrames, double dt = kDefaultDt);

    // An active object by path from the scene root (GameObject::Find).
    GameObject* Find(std::string_view path) const;
    // "root/child/..." from a root through children, inactive objects included.
    GameObject* FindAny(std::string_view path) const;

    // A tap: finger down for one frame, up the next.
    ::testing::AssertionResult Tap(std::string_view path);
    // Finger down, held for holdFrames frames, then up.
    ::testing::AssertionResult Press(std::string_view path, int holdFrames);
    // Down on the widget, moved by `by` screen pixels over `frames` frames, then up.
    ::testing::AssertionResult Drag(std::string_view path, Vector2 by, int frames = 8);
    // The mouse moved over the widget and its wheel turned by `notches` (positive: away from the
    // player, up a list), in one frame.
    ::testing::AssertionResult Wheel(std::string_view path, float notches);
    // Taps the input field, then types the text (UTF-8; '\b' is a backspace, '\n' return).
    ::testing::AssertionResult Type(std::string_view path, std::string_view text);
    // A scene object, tapped at its collider's middle through `camera` (the main camera when null).
    // holdFrames 0: pressed and released between the same two frames, as a quick mouse click.
    ::testing::AssertionResult TapObject(std::string_view path, const Camera* camera = nullptr,
                                         int holdFrames = 1);
    // Gestures at screen points (pixels, origin bottom left), for the scene beneath the widgets.
    void TapAt(Vector2 screen, int holdFrames = 1);
    void DragAt(Vector2 from, Vector2 to, int frames = 8);
    // Two fingers about `centre` on a horizontal line, their distance going from `fromSpread` to
    // `toSpread` pixels over `frames` frames.
    void Pinch(Vector2 centre, float fromSpread, float toSpread, int frames = 8);

    // The label's text as set (markup included); "" without a label there.
    std::string LabelText(std::string_view path) const;
    // The label's text as a player reads it: markup removed.
    std::string PlainText(std::string_view path) const;
    ::testing::AssertionResult ExpectText(std::string_view path, std::string_view plainText) const;
    // Active, not on its way to destruction, and not faded out to nothing.
    bool IsShown(std::string_view path) const;
    // What was played and which pages were opened, since the driver started.
    const AudioRecorder& Sounds() const;
    const std::vector<std::string>& OpenedUrls() const;

    // What the scene draws now, at the screen's size.
    DrawList Draw() const;
    // That drawing rendered by the offscreen SDL window into a PNG file.
    ::testing::AssertionResult Screenshot(const std::string& path) const;

    int framesStepped() const { return frames_; }

private:
    ::testing::AssertionResult Gesture(std::string_view path, int holdFrames, Vector2 by, int moveFrames);

    int frames_ = 0;
};

}  // namespace engine
