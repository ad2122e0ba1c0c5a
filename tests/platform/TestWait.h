#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace platform_test {

// Polls pred until it holds; the cap only bounds a hang and is never what a test measures.
inline bool WaitUntil(const std::function<bool()>& pred,
                      std::chrono::milliseconds cap = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + cap;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace platform_test
