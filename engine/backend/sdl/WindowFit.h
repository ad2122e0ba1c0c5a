#pragma once

namespace engine {

// Where a window opens on a display: the largest 16:9 client area that fits the display's usable
// area once the window's frame is added, centred in that area.
class WindowFit {
public:
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    // The frame the window manager adds on each side, in pixels.
    struct Frame {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    // The client area (x, y of its top left corner); a usable area too small for anything reads as
    // 16 × 9 at its corner.
    static Area Fit(const Area& usable, const Frame& frame);
};

}  // namespace engine
