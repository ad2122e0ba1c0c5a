#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawRect.h"

namespace engine {

// One thing drawn: a filled rectangle, a picture, a run of text or a line.
struct DrawCommand {
    enum class Kind { Fill, Image, Text, Line };
    Kind kind = Kind::Fill;
    std::string object;  // path of the scene object that drew it
    std::string sprite;  // atlas sprite or texture name, for tests and logs
    std::string image;   // image file to sample (Image)
    DrawRect source;     // pixels of `image` to use; empty means the whole image
    std::string text;    // one run of plain text (Text)
    int fontSize = 0;
    bool underline = false;
    DrawRect rect;       // where it lands on screen
    Color color;         // tint; color.a already holds the effective alpha
    float alpha = 1.0f;  // effective alpha alone
    int depth = 0;       // order key the list was sorted by
    bool flipX = false;
    bool flipY = false;
    float angle = 0.0f;  // degrees clockwise on screen, about the rect's centre
    bool clipped = false;
    DrawRect clip;  // scissor rectangle when clipped
    // Line: rect.x,y to rect.x+w,y+h with `width` pixels.
    float width = 1.0f;
};

}  // namespace engine
