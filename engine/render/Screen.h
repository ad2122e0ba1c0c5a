#pragma once

namespace engine {

// The size of the window (or offscreen target) in pixels; the backend keeps it current.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace engine
