#include "engine/testing/Finger.h"

#include "engine/input/Input.h"

namespace engine {

// Only the first finger doubles as the mouse, as with the window's left button.
void Finger::Down(Vector2 at) {
    if (touchId_ == 0) {
        Input::InjectPointerMove(at);
        Input::InjectPointerDown(0, at);
    }
    Input::InjectTouch(touchId_, TouchPhase::Began, at);
}

void Finger::MoveTo(Vector2 at) {
    if (touchId_ == 0) Input::InjectPointerMove(at);
    Input::InjectTouch(touchId_, TouchPhase::Moved, at);
}

void Finger::Up(Vector2 at) {
    if (touchId_ == 0) Input::InjectPointerUp(0, at);
    Input::InjectTouch(touchId_, TouchPhase::Ended, at);
}

}  // namespace engine
