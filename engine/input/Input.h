#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace engine {

// Pointer (mouse buttons 0-2), touches and wheel, as seen by the current frame. Screen coordinates are
// pixels from the bottom-left corner. Tests and backends inject events; they take effect when the frame
// loop calls Advance at the start of the next frame, so a down and an up injected between two frames are
// both seen in that one frame.
class Input {
public:
    static constexpr int kButtons = 3;

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static int touchCount();
    // An empty touch (finger -1) when out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // Text typed this frame, in order, as UTF-8; '\b' stands for a backspace and '\n' for return.
    static const std::string& inputString();

    static void InjectPointerMove(Vector2 position);
    static void InjectPointerDown(int button, Vector2 position);
    static void InjectPointerUp(int button, Vector2 position);
    static void InjectScroll(Vector2 delta);
    // Began, Moved, Ended or Canceled for a finger; a held finger with no event reads Stationary.
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
    // Typed text (UTF-8, with '\b' and '\n' for the backspace and return keys).
    static void InjectText(std::string_view utf8);

    // For the frame loop: applies the events injected since the last call.
    static void Advance();
    static void Reset();
};

}  // namespace engine
