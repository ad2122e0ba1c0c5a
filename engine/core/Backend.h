#pragma once

namespace engine {

// What the frame loop talks to for the window, input and presentation. The loop calls, every frame:
// KeepScreenAwake, BeginFrame, PollInput (feeds Input through its injection API), the frame's work, EndFrame,
// Present.
class Backend {
public:
    virtual ~Backend() = default;
    // False asks the loop to stop (window closed).
    virtual bool BeginFrame() = 0;
    virtual void PollInput() = 0;
    virtual void EndFrame() = 0;
    virtual void Present() = 0;
    // True while the screen must not dim or sleep (the loop passes it every frame, before BeginFrame).
    virtual void KeepScreenAwake(bool awake) = 0;
};

}  // namespace engine
