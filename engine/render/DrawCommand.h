#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawRect.h"

namespace engine {

class RenderTexture;

// A picture shown only in part: the wedge swept about an origin of its rectangle, from a start
// edge, through `amount` of a quarter, half or full turn. Angles are measured in the rectangle's own
// frame with both sides counted as 1, so a quarter sweeps corner to corner whatever the aspect.
struct RadialFill {
    enum class Method { None, Radial90, Radial180, Radial360 };
    Method method = Method::None;
    // Radial90: the corner it turns about (0 bottom left, 1 top left, 2 top right, 3 bottom right).
    // Radial180: the edge whose middle it turns about (0 bottom, 1 left, 2 top, 3 right).
    // Radial360: the edge it starts from, turning about the centre (0 bottom, 1 right, 2 top, 3 left).
    int origin = 0;
    bool clockwise = true;  // as seen on screen
    float amount = 1.0f;    // 0..1 of the sweep

    bool active() const { return method != Method::None; }
    bool operator==(const RadialFill&) const = default;
};

// One thing drawn: a filled rectangle, a picture, a run of text, a line, or a render texture whose
// picture went through effects (drawn as one picture).
struct DrawCommand {
    enum class Kind { Fill, Image, Text, Line, Picture };
    Kind kind = Kind::Fill;
    std::string object;  // path of the scene object that drew it
    std::string sprite;  // atlas sprite or texture name, for tests and logs
    std::string image;   // image file to sample (Image)
    DrawRect source;     // pixels of `image` to use; empty means the whole image
    std::string text;    // one run of plain text (Text)
    int fontSize = 0;
    bool underline = false;
    // Text: where the printed run stands in `rect.w`, which was laid out with fixed glyph metrics and
    // so is only near the font's own width: 0 at the left, 0.5 centred, 1 at the right.
    float textAlign = 0.0f;
    DrawRect rect;       // where it lands on screen
    Color color;         // tint; color.a already holds the effective alpha
    float alpha = 1.0f;  // effective alpha alone
    int depth = 0;       // order key the list was sorted by
    bool flipX = false;
    bool flipY = false;
    // Turn: `rect` is the unturned rectangle; it is drawn turned by `angle` degrees clockwise on
    // screen about `pivot` (screen pixels). Fill, Image and Text commands.
    float angle = 0.0f;
    Vector2 pivot;
    // Image (or Fill for missing art): only the swept part is drawn; flips mirror the picture, not
    // the sweep.
    RadialFill radial;
    bool clipped = false;
    DrawRect clip;  // scissor rectangle when clipped
    // Line: rect.x,y to rect.x+w,y+h with `width` pixels.
    float width = 1.0f;
    // Picture: the texture, its draw list and effects.
    std::shared_ptr<const RenderTexture> picture;

    bool operator==(const DrawCommand&) const = default;
};

}  // namespace engine
