/*
 * Lays out a label's text and turns it into text draw commands. KeptLayout holds the last layout,
 * and sizing, measuring and drawing all read from it. UpdateSize fits the widget to the text in
 * the resizing modes. Draw works out the pixel scale and vertical placement once, then adds
 * commands for each run: effect copies first, then the text itself, in two halves when there is a
 * gradient.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LabelMarkup.h"
#include "engine/ui/UIPanel.h"

namespace engine {

namespace {

// Indexed by the enum's number, so the names must stay in the order of the enum values.
const char* const kOverflow[] = {"ShrinkContent", "ClampContent", "ResizeFreely", "ResizeHeight"};
const char* const kAlignment[] = {"Left", "Center", "Right"};
const char* const kEffect[] = {"None", "Shadow", "Outline"};

template <class E, size_t N>
E FromName(const char* const (&names)[N], const std::string& name, E fallback) {
    for (size_t i = 0; i < N; ++i) {
        if (name == names[i]) return static_cast<E>(i);
    }
    return fallback;
}

Color Multiply(Color a, Color b) {
    return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}

// Rectangles that only touch do not count: x 0 to 10 and x 10 to 15 give width 0 and false. `out`
// is written either way, with no negative size.
bool Intersect(const DrawRect& a, const DrawRect& b, DrawRect& out) {
    float x0 = std::max(a.x, b.x);
    float y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w);
    float y1 = std::min(a.y + a.h, b.y + b.h);
    out = DrawRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    return out.w > 0 && out.h > 0;
}

}  // namespace

// Resizes at once. Assigning `text` directly changes what is drawn but leaves the size alone until
// UpdateSize runs.
void UILabel::SetText(std::string value) {
    text = std::move(value);
    UpdateSize();
}

std::string UILabel::processedText() const {
    return supportEncoding ? LabelMarkup::Strip(text) : text;
}

TextLayout::Result UILabel::Layout() const {
    return KeptLayout();
}

// Compares text and options on every call, so nobody has to report a change. The reference shows
// the kept layout itself, and a later call with other text or options overwrites it; Layout
// returns a copy instead.
const TextLayout::Result& UILabel::KeptLayout() const {
    const TextLayout::Options o = LayoutOptions();
    if (!layoutKept_ || o != layoutOptions_ || text != layoutText_) {
        layout_ = TextLayout::Layout(text, o);
        layoutText_ = text;
        layoutOptions_ = o;
        layoutKept_ = true;
    }
    return layout_;
}

TextLayout::Options UILabel::LayoutOptions() const {
    TextLayout::Options o;
    o.fontSize = fontSize;
    o.width = static_cast<float>(width);
    o.height = static_cast<float>(height);
    o.overflow = overflow;
    o.alignment = alignment;
    o.spacingY = static_cast<float>(spacingY);
    o.maxLines = maxLineCount;
    o.markup = supportEncoding;
    // White, so runs carry only their own tint. Draw multiplies in the label's colour, and a
    // colour change needs no new layout.
    o.color = Color(1, 1, 1, 1);
    return o;
}

Vector2 UILabel::printedSize() const {
    const TextLayout::Result& r = KeptLayout();
    return Vector2(r.printedWidth, r.printedHeight);
}

void UILabel::UpdateSize() {
    if (overflow == TextLayout::Overflow::ResizeFreely) {
        const TextLayout::Result& r = KeptLayout();
        // Rounded up so the text still fits: 57.2 becomes 58. The width never falls below 1, nor
        // the height below one font size. Width and height are layout options, so a changed size
        // makes the next KeptLayout call lay out again.
        width = std::max(1, static_cast<int>(std::ceil(r.printedWidth)));
        height = std::max(fontSize, static_cast<int>(std::ceil(r.printedHeight)));
    } else if (overflow == TextLayout::Overflow::ResizeHeight) {
        const TextLayout::Result& r = KeptLayout();
        height = std::max(fontSize, static_cast<int>(std::ceil(r.printedHeight)));
    }
}

void UILabel::MakePixelPerfect() {
    // Borrows the freely resizing mode for one measurement and then puts the label's own mode
    // back.
    TextLayout::Overflow keep = overflow;
    overflow = TextLayout::Overflow::ResizeFreely;
    UpdateSize();
    overflow = keep;
}

void UILabel::Draw(DrawContext& ctx, const DrawContext::Key& key, const DrawRect* clip) const {
    if (text.empty()) return;
    const TextLayout::Result& r = KeptLayout();
    const Transform& t = *transform();
    Rect box = localRect();
    Vector2 origin = ctx.ToPixels(t.TransformPoint(Vector3(0, 0, 0)));
    Vector2 unitX = ctx.ToPixels(t.TransformPoint(Vector3(1, 0, 0)));
    // Pixels per label unit, taken as the distance between two mapped points so that it also holds
    // for a turned label. A label scaled to nothing draws nothing.
    float scale = (unitX - origin).magnitude();
    if (scale <= 0.0f) return;
    float alphaMul = finalAlpha();
    Color base = color;
    base.a = alphaMul;
    // Uses the layout's font size, which is the one the runs were measured with. Size 20 at scale
    // 1.37 gives 27, and the result is at least 1.
    int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(r.fontSize) * scale)));

    // The printed lines sit in the box by the pivot's row: at the top, centred or at the bottom.
    const float slack = std::max(0.0f, box.height - r.printedHeight);
    // A box 100 high with 40 of text has 60 to spare: a pivot row of 1 drops the lines by 0, 0.5
    // by 30, and 0 by 60.
    const float drop = std::round(slack * (1.0f - PivotOffset(pivot).y));
    // A run's box in the label's own units (top left at the run's place).
    auto runLocal = [&](const TextLayout::Run& run) {
        float h = static_cast<float>(r.fontSize);
        // Label units go up while run.y goes down from the top, so the run's height is taken off
        // as well to reach the lower edge.
        return Rect(box.xMin() + run.x, box.yMax() - drop - run.y - h, run.width, h);
    };
    // A box sized to its text stands on its pivot; a wider box places its lines by their alignment.
    const float textAlign = overflow == TextLayout::Overflow::ResizeFreely ? PivotOffset(pivot).x
                            : alignment == TextLayout::Alignment::Center  ? 0.5f
                            : alignment == TextLayout::Alignment::Right   ? 1.0f
                                                                          : 0.0f;
    // Adds one text command for a run. `offset` is in label units and is scaled to pixels here;
    // `cut` is the scissor, or null for none.
    auto emit = [&](const TextLayout::Run& run, Vector2 offset, Color tint, const DrawRect* cut) {
        DrawContext::Placement at = ctx.Place(t, runLocal(run));
        DrawCommand& c = ctx.Add(*gameObject(), key, cut);
        c.kind = DrawCommand::Kind::Text;
        c.text.assign(run.text);
        c.fontSize = pixelSize;
        c.underline = run.underline;
        c.textAlign = textAlign;
        // The effect offset moves the copy along the label's own axes.
        c.rect = DrawRect{at.rect.x + offset.x * scale, at.rect.y + offset.y * scale, run.width * scale,
                          static_cast<float>(r.fontSize) * scale};
        c.angle = at.angle;
        c.pivot = at.pivot;
        c.color = tint;
        c.alpha = alphaMul;
        c.depth = depth;
    };

    for (const TextLayout::Run& run : r.runs) {
        Color runColor = Multiply(run.color, base);
        if (effectStyle != Effect::None) {
            Color fx = effectColor;
            // The effect fades together with the label.
            fx.a *= alphaMul;
            Vector2 d = effectDistance;
            if (effectStyle == Effect::Shadow) {
                emit(run, Vector2(d.x, d.y), fx, clip);
            } else {
                // An outline is four copies, one towards each corner, so a plain run costs five
                // commands and one with a gradient up to six.
                for (Vector2 o :
                     {Vector2(-d.x, -d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(d.x, d.y)}) {
                    emit(run, o, fx, clip);
                }
            }
        }
        if (!applyGradient) {
            emit(run, Vector2(0, 0), runColor, clip);
            continue;
        }
        // Gradient: the upper half in the top colour, the lower half in the bottom colour. The
        // halves are screen scissors, so a turned label splits across its screen box.
        DrawRect bb = ctx.ToPixels(t, runLocal(run));
        // Each half reaches one font height past the run on its outer sides, so only the middle
        // edge cuts letters. A run at y 100 and 20 high, with h 20, gives an upper half from 80 to
        // 110 and a lower half from 110 to 140.
        float h = static_cast<float>(r.fontSize) * scale;
        float w = std::max(bb.w, 1.0f) + 2.0f * h;
        DrawRect upper{bb.x - h, bb.y - h, w, h + bb.h / 2};
        DrawRect lower{bb.x - h, bb.y + bb.h / 2, w, h + bb.h / 2};
        DrawRect cut;
        // Without a clip the half itself is the scissor. With one, their overlap is used, and a
        // half wholly outside the clip adds no command.
        if (!clip || Intersect(*clip, upper, cut))
            emit(run, Vector2(0, 0), Multiply(runColor, gradientTop), clip ? &cut : &upper);
        if (!clip || Intersect(*clip, lower, cut))
            emit(run, Vector2(0, 0), Multiply(runColor, gradientBottom), clip ? &cut : &lower);
    }
}

void UILabel::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<UILabel>("UILabel")
        .Base<UIWidget>()
        .Field("text", &UILabel::text)
        .Field("fontSize", &UILabel::fontSize)
        .Field("supportEncoding", &UILabel::supportEncoding)
        .Field("spacingY", &UILabel::spacingY)
        .Field("maxLineCount", &UILabel::maxLineCount)
        .Field("applyGradient", &UILabel::applyGradient)
        .Field("gradientTop", &UILabel::gradientTop)
        .Field("gradientBottom", &UILabel::gradientBottom)
        .Field("effectColor", &UILabel::effectColor)
        .Field("effectDistance", &UILabel::effectDistance)
        .Field<std::string>(
            "overflow", [](const UILabel& l) { return std::string(kOverflow[static_cast<int>(l.overflow)]); },
            [](UILabel& l, const std::string& v) {
                // An unknown name falls back to ShrinkContent; alignment and effect likewise fall
                // back to Left and None.
                l.overflow = FromName(kOverflow, v, TextLayout::Overflow::ShrinkContent);
            })
        .Field<std::string>(
            "alignment",
            [](const UILabel& l) { return std::string(kAlignment[static_cast<int>(l.alignment)]); },
            [](UILabel& l, const std::string& v) {
                l.alignment = FromName(kAlignment, v, TextLayout::Alignment::Left);
            })
        .Field<std::string>(
            "effectStyle",
            [](const UILabel& l) { return std::string(kEffect[static_cast<int>(l.effectStyle)]); },
            [](UILabel& l, const std::string& v) { l.effectStyle = FromName(kEffect, v, Effect::None); });
}

}  // namespace engine
