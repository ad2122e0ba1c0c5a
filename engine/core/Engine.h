#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Backend.h"

namespace engine {

class GameObject;
class Component;

// Owns the scene and runs the frame loop.
//
// Frame order (one Step):
//   1. backend KeepScreenAwake (Time::sleepTimeout is kNeverSleep), BeginFrame, PollInput, Input advances to
//   the new frame (downs/ups of this frame)
//   2. Time advances by dt (scaled by timeScale), frameCount += 1
//   3. Start for every enabled component on an active object that has not started (in creation order,
//      including ones added by other Starts)
//   4. Update for every started, enabled component on an active object
//   5. delayed calls (Invoke) that fall due, in due order
//   6. routines whose waits are over, in start order (a routine that ends resumes the ones waiting on it)
//   7. LateUpdate
//   8. level loading advances; a finished load swaps the scene and sends OnLevelWasLoaded
//   9. end-of-frame destroy: objects whose Destroy is due get OnDisable/OnDestroy and are freed
//  10. backend EndFrame, Present
// Components added during steps 4 to 9 get their Start in the next frame's step 3. Every hook runs behind
// a guard: an exception is logged with its message and the frame goes on.
class Engine {
public:
    static Engine& Instance();

    // One frame lasting exactly dt seconds of unscaled time.
    void Step(double dt);
    // One frame lasting the real time since the previous one (at most 1/3 s), after waiting for the target
    // frame rate when one is set.
    void StepRealtime();
    // Steps in real time until Quit or the backend stops, or maxFrames frames (when >= 0) have run.
    // Sends OnApplicationQuit at the end.
    void Run(int maxFrames = -1);

    void SetBackend(Backend* backend);
    Backend* backend() const { return backend_; }

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // Destroys every object (templates included) without life-cycle calls, frees them and resets time,
    // levels, routines, input, loaded resources and the random seed. For tests and a fresh boot.
    void Reset();

    // Scene roots in order (live objects only).
    std::vector<GameObject*> rootObjects() const;
    // Changes whenever the scene's shape does: objects made, destroyed, brought in, moved to another
    // parent or place among siblings, components added or destroyed. Switching objects on and off
    // does not change it.
    std::uint64_t sceneRevision() const;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    Engine();
    ~Engine();
    std::unique_ptr<Impl> impl_;
    Backend* backend_ = nullptr;
    bool quitRequested_ = false;
};

}  // namespace engine
