#pragma once

namespace engine {

// Screens that close say so here, and the renderer lets their pictures go soon after, instead of
// when they have idled out: what the next screen draws is kept, what no screen draws goes.
class ClosedScreens {
public:
    // A screen closed (or was hidden) this frame.
    static void Notice() { ++closes_; }
    // Closes noticed so far in the process: a count that moves with each close.
    static int count() { return closes_; }

private:
    static inline int closes_ = 0;
};

}  // namespace engine
