#pragma once

#include <functional>

namespace engine {

// The game's process-wide instances, each with the way to drop it. The engine knows none of them by
// name: they add themselves when they are first made, and the test driver drops them all so that the
// next use makes them afresh. Nothing here runs at exit.
class ProcessInstances {
public:
    // `drop` runs at the next DropAll, once.
    static void Add(std::function<void()> drop);
    // Drops every instance added so far, the most recently added first.
    static void DropAll();
    // How many are waiting to be dropped.
    static int Count();
};

}  // namespace engine
