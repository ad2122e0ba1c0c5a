/*
 * Finds a named sprite in an atlas and turns it into image draw commands. Draw picks one of four
 * paths: a plain tinted area when the sprite is missing, a partial picture for Filled, up to nine
 * pieces for Sliced, or one whole picture. Each path calls the same emit lambda, which fills in
 * placement, tint, flips and depth, so the paths differ only in the rectangle, source area and
 * radial settings they pass.
 */
#include "engine/ui/UISprite.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {
// These tables are indexed by the enum's number when saving and turned back by position when
// loading, so their order must match the enums in the class.
const char* const kType[] = {"Simple", "Sliced", "Filled"};
const char* const kFill[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
const char* const kFlip[] = {"Nothing", "Horizontally", "Vertically", "Both"};

template <class E, size_t N>
E FromName(const char* const (&names)[N], const std::string& name, E fallback) {
    for (size_t i = 0; i < N; ++i) {
        if (name == names[i]) return static_cast<E>(i);
    }
    // A name not in the table gives the fallback, so an unknown name resets the field to that
    // default.
    return fallback;
}
}  // namespace

void UISprite::SetAtlas(std::shared_ptr<Atlas> a) {
    atlasObject_ = std::move(a);
    // An atlas handed over as an object takes priority over the path from here on. Passing null
    // clears the path too and goes back to loading by path.
    direct_ = atlasObject_ != nullptr;
    atlas = atlasObject_ ? atlasObject_->Name() : std::string();
    loadedPath_ = atlas;
}

std::shared_ptr<Atlas> UISprite::GetAtlas() const {
    if (direct_) return atlasObject_;
    // Loads only when the path has changed since the last load. The path is recorded whatever the
    // load returns, so a null result is not asked for again on each draw.
    if (loadedPath_ != atlas) {
        loadedPath_ = atlas;
        atlasObject_ = atlas.empty() ? nullptr : Resources::Load<Atlas>(atlas);
    }
    return atlasObject_;
}

const Atlas::Sprite* UISprite::GetSprite() const {
    std::shared_ptr<Atlas> a = GetAtlas();
    return a ? a->Find(spriteName) : nullptr;
}

void UISprite::SetFillAmount(float v) {
    fillAmount = std::clamp(v, 0.0f, 1.0f);
}

bool UISprite::radialFill() const {
    return fillDirection == FillDirection::Radial90 || fillDirection == FillDirection::Radial180 ||
           fillDirection == FillDirection::Radial360;
}

void UISprite::MakePixelPerfect() {
    if (const Atlas::Sprite* s = GetSprite()) {
        width = static_cast<int>(s->rect.width);
        height = static_cast<int>(s->rect.height);
    }
}

void UISprite::Draw(DrawContext& ctx, const DrawContext::Key& key, const DrawRect* clip) const {
    // The local shared pointer keeps the atlas alive while s points into it.
    std::shared_ptr<Atlas> a = GetAtlas();
    const Atlas::Sprite* s = a ? a->Find(spriteName) : nullptr;
    float alpha = finalAlpha();
    Color tint = color;
    // The final alpha replaces the alpha of the colour, both in the tint and in the command.
    tint.a = alpha;
    Rect box = localRect();
    Vector3 scale = transform()->lossyScale();
    // A negative scale mirrors the picture as well, so a flip and a mirrored scale cancel out,
    // while either one alone flips.
    bool flipX = (flip == Flip::Horizontally || flip == Flip::Both) != (scale.x < 0);
    bool flipY = (flip == Flip::Vertically || flip == Flip::Both) != (scale.y < 0);

    auto emit = [&](const Rect& local, DrawRect source, RadialFill radial = {}) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Image;
        c.sprite = spriteName;
        c.image = s ? a->ImagePath(*s) : std::string();
        c.source = source;
        DrawContext::Placement at = ctx.Place(*transform(), local);
        c.rect = at.rect;
        c.angle = at.angle;
        c.pivot = at.pivot;
        c.radial = radial;
        c.color = tint;
        c.alpha = alpha;
        c.depth = depth;
        c.flipX = flipX;
        c.flipY = flipY;
        ctx.Emit(*gameObject(), std::move(c), key, clip);
    };

    DrawRect src = s ? DrawRect{s->rect.x, s->rect.y, s->rect.width, s->rect.height} : DrawRect{};
    if (!s) {
        // Missing art: the tinted area still shows, with no picture.
        emit(box, src);
        return;
    }
    if (type == Type::Filled) {
        float f = std::clamp(fillAmount, 0.0f, 1.0f);
        // An empty fill emits no command at all.
        if (f <= 0.0f) return;
        if (radialFill()) {
            RadialFill r;
            r.method = fillDirection == FillDirection::Radial90    ? RadialFill::Method::Radial90
                       : fillDirection == FillDirection::Radial180 ? RadialFill::Method::Radial180
                                                                   : RadialFill::Method::Radial360;
            // Brings any origin into 0 to 3. The second step is needed because % keeps the sign in
            // C++: -1 gives -1, then 3.
            r.origin = ((fillOrigin % 4) + 4) % 4;
            r.clockwise = !invert;
            r.amount = f;
            emit(box, src, r);
            return;
        }
        Rect part = box;
        DrawRect cut = src;
        if (fillDirection == FillDirection::Horizontal) {
            // The box and the source are cut by the same share, so the picture is uncovered and
            // not squeezed. At 0.25, a 200 wide box with a 100 wide source draws 50 units from 25
            // pixels; inverted, they start at 150 and 75.
            part.width = box.width * f;
            cut.w = src.w * f;
            if (invert) {
                part.x = box.xMax() - part.width;
                cut.x = src.x + src.w - cut.w;
            }
        } else {
            part.height = box.height * f;
            cut.h = src.h * f;
            // Image rows run downwards: the bottom of the picture fills first.
            cut.y = invert ? src.y : src.y + src.h - cut.h;
            if (invert) part.y = box.yMax() - part.height;
        }
        emit(part, cut);
        return;
    }
    if (type == Type::Sliced && s->HasBorder()) {
        float l = s->borderLeft, r = s->borderRight, t = s->borderTop, b = s->borderBottom;
        // The four cuts per axis bound three columns and three rows. Borders keep their size, one
        // source pixel to one unit, and the middle takes up the rest: a 100 wide box with borders
        // of 10 has an 80 wide middle.
        float xs[4] = {box.xMin(), box.xMin() + l, box.xMax() - r, box.xMax()};
        float ys[4] = {box.yMin(), box.yMin() + b, box.yMax() - t, box.yMax()};
        float us[4] = {src.x, src.x + l, src.x + src.w - r, src.x + src.w};
        // Picture rows from the top: the top border comes first.
        float vs[4] = {src.y + src.h, src.y + src.h - b, src.y + t, src.y};
        for (int iy = 0; iy < 3; ++iy) {
            for (int ix = 0; ix < 3; ++ix) {
                Rect local(xs[ix], ys[iy], xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]);
                // Box rows go up while picture rows go down, so vs falls as iy grows. The later
                // entry is therefore the top of the cut, and the difference is taken the other way
                // round to give a positive height.
                DrawRect cut{us[ix], vs[iy + 1], us[ix + 1] - us[ix], vs[iy] - vs[iy + 1]};
                // Drops pieces without area, such as the column of a zero border or a middle that
                // the borders leave no room for.
                if (local.width <= 0 || local.height <= 0 || cut.w <= 0 || cut.h <= 0) continue;
                emit(local, cut);
            }
        }
        return;
    }
    // Simple sprites end here, and so do Sliced ones without a border, stretched over the whole
    // box.
    emit(box, src);
}

void UISprite::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<UISprite>("UISprite")
        .Base<UIWidget>()
        .Field("atlas", &UISprite::atlas)
        .Field("spriteName", &UISprite::spriteName)
        .Field("fillAmount", &UISprite::fillAmount)
        .Field("invert", &UISprite::invert)
        .Field("fillOrigin", &UISprite::fillOrigin)
        .Field<std::string>(
            "spriteType", [](const UISprite& s) { return std::string(kType[static_cast<int>(s.type)]); },
            [](UISprite& s, const std::string& v) { s.type = FromName(kType, v, Type::Simple); })
        .Field<std::string>(
            "fillDirection",
            [](const UISprite& s) { return std::string(kFill[static_cast<int>(s.fillDirection)]); },
            [](UISprite& s, const std::string& v) {
                s.fillDirection = FromName(kFill, v, FillDirection::Horizontal);
            })
        .Field<std::string>(
            "flip", [](const UISprite& s) { return std::string(kFlip[static_cast<int>(s.flip)]); },
            [](UISprite& s, const std::string& v) { s.flip = FromName(kFlip, v, Flip::Nothing); });
}

}  // namespace engine
