/*
 * Shows a picture from one of two sources, with a render texture taking precedence over an
 * ordinary texture both when sizing and when drawing. The ordinary texture is found lazily:
 * mainTexture() reloads when the public path differs from the one last loaded, unless a texture
 * object was set by code. Draw places the widget once, then emits either a single command for the
 * whole picture or a remapped copy of each command in the render texture's list.
 */
#include "engine/ui/UITexture.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"

namespace engine {

// A non-null object pins the widget to it: later changes to `texture` are ignored until
// ClearTexture or a null object unpins it. Null also empties both paths, so nothing is reloaded.
void UITexture::SetMainTexture(std::shared_ptr<Texture2D> tex) {
    texture_ = std::move(tex);
    direct_ = texture_ != nullptr;
    texture = texture_ ? texture_->name() : std::string();
    loadedPath_ = texture;
}

std::shared_ptr<Texture2D> UITexture::mainTexture() const {
    if (direct_) return texture_;
    // The path is recorded along with whatever the load returned, null included, so an unchanged
    // path is not loaded again on each draw.
    if (loadedPath_ != texture) {
        loadedPath_ = texture;
        texture_ = texture.empty() ? nullptr : Resources::Load<Texture2D>(texture);
    }
    return texture_;
}

void UITexture::ClearTexture() {
    texture_.reset();
    direct_ = false;
    texture.clear();
    loadedPath_.clear();
    renderTexture_.reset();
}

void UITexture::MakePixelPerfect() {
    // Same precedence as Draw. With no picture at all, the size stays as it was.
    if (renderTexture_) {
        width = renderTexture_->width();
        height = renderTexture_->height();
    } else if (auto tex = mainTexture()) {
        width = tex->width();
        height = tex->height();
    }
}

void UITexture::Draw(DrawContext& ctx, const DrawContext::Key& key, const DrawRect* clip) const {
    float alpha = finalAlpha();
    Color tint = color;
    tint.a = alpha;
    DrawContext::Placement at = ctx.Place(*transform(), localRect());
    DrawRect rect = at.rect;
    // One command covering the widget.
    auto whole = [&](DrawCommand::Kind kind) -> DrawCommand& {
        DrawCommand& c = ctx.Add(*gameObject(), key, clip);
        c.kind = kind;
        c.rect = rect;
        c.angle = at.angle;
        c.pivot = at.pivot;
        c.color = tint;
        c.alpha = alpha;
        c.depth = depth;
        return c;
    };
    if (renderTexture_ && !renderTexture_->passes().empty()) {
        // Effects work on the whole picture: it goes out as one.
        whole(DrawCommand::Kind::Picture).picture = renderTexture_;
        return;
    }
    if (renderTexture_) {
        // The render texture's own draw list, scaled into this widget and cut to it. Turned, each
        // command turns with the widget, and the cut is the turned widget's screen box.
        const DrawList& inner = renderTexture_->contents();
        // A camera filming the widget that shows its own picture: the list being drawn cannot be read.
        if (ctx.WritesTo(inner)) return;
        // Factors from render texture pixels to widget pixels: a 400 wide texture shown 200 wide
        // gives sx = 0.5.
        float sx = rect.w / static_cast<float>(renderTexture_->width());
        float sy = rect.h / static_cast<float>(renderTexture_->height());
        DrawRect cut = at.angle == 0.0f ? rect : ctx.ToPixels(*transform(), localRect());
        if (clip) {
            float x0 = std::max(rect.x, clip->x), y0 = std::max(rect.y, clip->y);
            float x1 = std::min(rect.x + rect.w, clip->x + clip->w),
                  y1 = std::min(rect.y + rect.h, clip->y + clip->h);
            cut = DrawRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
        for (const DrawCommand& from : inner.commands) {
            DrawRect inner_clip = cut;
            if (from.clipped) {
                // The command's own clip is in render texture pixels, so it is mapped before being
                // intersected with the cut. With rect.x = 20 and sx = 0.5, a clip at x = 100, 50
                // wide, lands at x = 70, 25 wide.
                DrawRect ic{rect.x + from.clip.x * sx, rect.y + from.clip.y * sy, from.clip.w * sx,
                            from.clip.h * sy};
                float x0 = std::max(ic.x, cut.x), y0 = std::max(ic.y, cut.y);
                float x1 = std::min(ic.x + ic.w, cut.x + cut.w), y1 = std::min(ic.y + ic.h, cut.y + cut.h);
                // Without the clamp, rectangles that do not overlap would give a negative size
                // instead of an empty clip.
                inner_clip = DrawRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
            }
            // Copies take this widget's key rather than their own. Their geometry is still in
            // render texture pixels and is remapped below.
            DrawCommand& c = ctx.AddCopy(*gameObject(), from, key, &inner_clip);
            c.rect = DrawRect{rect.x + c.rect.x * sx, rect.y + c.rect.y * sy, c.rect.w * sx, c.rect.h * sy};
            if (at.angle != 0.0f) {
                // Its own turn about its own pivot, then the widget's about the widget's pivot.
                Vector2 own = c.angle != 0.0f ? Vector2(rect.x + c.pivot.x * sx, rect.y + c.pivot.y * sy)
                                              : Vector2(c.rect.CenterX(), c.rect.CenterY());
                Vector2 moved = at.Turn(own);
                c.rect.x += moved.x - own.x;
                c.rect.y += moved.y - own.y;
                c.pivot = moved;
                c.angle += at.angle;
            } else if (c.angle != 0.0f) {
                c.pivot = Vector2(rect.x + c.pivot.x * sx, rect.y + c.pivot.y * sy);
            }
            // Font size follows the vertical scale only, rounded down and kept at 1 or more: 24 at
            // sy = 0.4 becomes 9.
            c.fontSize = std::max(1, static_cast<int>(static_cast<float>(c.fontSize) * sy));
            c.color = Color(c.color.r * tint.r, c.color.g * tint.g, c.color.b * tint.b, c.color.a * alpha);
            c.alpha *= alpha;
            c.depth = depth;
        }
        return;
    }
    std::shared_ptr<Texture2D> tex = mainTexture();
    if (!tex) return;
    const Vector3 scale = transform()->lossyScale();
    DrawCommand& c = whole(DrawCommand::Kind::Image);
    c.sprite.assign(tex->name());
    c.image.assign(tex->path());
    float w = static_cast<float>(tex->width());
    float h = static_cast<float>(tex->height());
    // uvRect counts from the bottom, the source rectangle from the top. For a 200 high texture, y
    // = 0 and height = 0.5 select the lower half: source y = 100, height 100.
    c.source =
        DrawRect{uvRect.x * w, (1.0f - uvRect.y - uvRect.height) * h, uvRect.width * w, uvRect.height * h};
    c.flipX = scale.x < 0;
    c.flipY = scale.y < 0;
}

void UITexture::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<UITexture>("UITexture")
        .Base<UIWidget>()
        .Field("texture", &UITexture::texture)
        .Field("uvRect", &UITexture::uvRect);
}

}  // namespace engine
