#pragma once

#include "engine/core/Math.h"

namespace engine {

// One finger on the screen as the window reports it: mouse button 0 and touch 0 together.
// Events are injected now and seen by the next frame. Points are pixels, origin bottom left.
class Finger {
public:
    explicit Finger(int touchId = 0) : touchId_(touchId) {}

    void Down(Vector2 at);
    void MoveTo(Vector2 at);
    void Up(Vector2 at);

private:
    int touchId_;
};

}  // namespace engine
