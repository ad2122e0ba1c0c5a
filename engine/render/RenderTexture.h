#pragma once

#include <string>

#include "engine/render/DrawList.h"

namespace engine {

// A picture a camera renders into instead of the screen; it keeps what was drawn as a draw list
// in its own pixel space, which a texture widget then shows.
class RenderTexture {
public:
    RenderTexture(int width, int height) : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1) {}

    int width() const { return width_; }
    int height() const { return height_; }
    const DrawList& contents() const { return contents_; }
    DrawList& contents() { return contents_; }
    // Frames in which a camera rendered into it.
    int renders() const { return renders_; }
    void MarkRendered() { ++renders_; }

private:
    int width_;
    int height_;
    DrawList contents_;
    int renders_ = 0;
};

}  // namespace engine
