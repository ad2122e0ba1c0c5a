/*
 * Resolves the sprite lazily and turns it into one image draw command. Setters and public fields
 * only change what is wanted; Current compares the wanted atlas and name with the loaded pair and
 * loads when they differ. CollectDraw then applies the material to tint and source area, places
 * the rectangle and fills in the command.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"
#include "engine/render/RendererDrawKey.h"

namespace engine {

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> s) {
    sprite_ = std::move(s);
    // While this is set, later changes to the atlas or spriteName fields have no effect;
    // SetSpriteName clears it. A null sprite clears it too, and the matching loaded pair keeps the
    // renderer empty until a field changes.
    direct_ = sprite_ != nullptr;
    spriteName = sprite_ ? sprite_->name() : std::string();
    loadedAtlas_ = atlas;
    loadedName_ = spriteName;
}

void SpriteRenderer::SetSpriteName(const std::string& name) {
    direct_ = false;
    spriteName = name;
}

std::shared_ptr<Sprite> SpriteRenderer::sprite() const {
    return Current();
}

const std::shared_ptr<Sprite>& SpriteRenderer::Current() const {
    if (direct_ || (spriteName == loadedName_ && atlas == loadedAtlas_)) return sprite_;
    // Recorded before loading, so a failed load is remembered as null and not tried again on every
    // draw.
    loadedAtlas_ = atlas;
    loadedName_ = spriteName;
    sprite_.reset();
    if (spriteName.empty()) return sprite_;
    if (!atlas.empty()) {
        if (auto a = Resources::Load<Atlas>(atlas)) sprite_ = Sprite::FromAtlas(*a, spriteName);
    } else {
        sprite_ = Sprite::FromPicture(spriteName);
    }
    return sprite_;
}

void SpriteRenderer::CollectDraw(DrawContext& ctx) const {
    const std::shared_ptr<Sprite>& s = Current();
    if (!s) return;
    Vector2 size = s->worldSize();
    Rect local(-size.x / 2, -size.y / 2, size.x, size.y);
    Color tint = color;
    DrawRect src{s->rect().x, s->rect().y, s->rect().width, s->rect().height};
    const std::string* image = &s->image();
    // Declared out here because image may point into this texture's path, which is read only when
    // the command is filled in.
    std::shared_ptr<Texture2D> tex;
    if (const Material* m = drawKey_.material(*gameObject()); m && m->enabled()) {
        tint = Color(tint.r * m->color.r, tint.g * m->color.g, tint.b * m->color.b, tint.a * m->color.a);
        if ((tex = m->mainTextureObject())) {
            // The material's picture replaces the sprite's, over the same area.
            image = &tex->path();
            src = DrawRect{0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
        }
        // Offset and tiling within the sprite's own rectangle.
        float ox = m->mainTextureOffset.x - std::floor(m->mainTextureOffset.x);
        float oy = m->mainTextureOffset.y - std::floor(m->mainTextureOffset.y);
        src.x += ox * src.w;
        src.y += oy * src.h;
        // The offset is cut off the width, so the source never runs past the right edge: width
        // 100, offset 0.25 and scale 1 give x + 25 and width 75. Scale is clamped to 0..1, and at
        // least one pixel remains.
        src.w = std::max(1.0f, src.w * std::min(1.0f, std::max(0.0f, m->mainTextureScale.x)) - ox * src.w);
        src.h = std::max(1.0f, src.h * std::min(1.0f, std::max(0.0f, m->mainTextureScale.y)) - oy * src.h);
    }
    DrawContext::Placement at = ctx.Place(*transform(), local);
    Vector3 scale = transform()->lossyScale();
    DrawCommand& c = ctx.Add(*gameObject(), drawKey_.Of(*gameObject(), sortingOrder), nullptr);
    c.kind = DrawCommand::Kind::Image;
    c.sprite.assign(s->name());
    c.image.assign(*image);
    c.source = src;
    c.rect = at.rect;
    c.angle = at.angle;
    c.pivot = at.pivot;
    c.color = tint;
    c.alpha = tint.a;
    c.depth = sortingOrder;
    // A negative scale mirrors as well, so together with flipX the two cancel out.
    c.flipX = flipX != (scale.x < 0);
    c.flipY = flipY != (scale.y < 0);
}

// The key "sprite" holds a name, or a picture path when there is no atlas.
void SpriteRenderer::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<SpriteRenderer>("SpriteRenderer")
        .Field("atlas", &SpriteRenderer::atlas)
        .Field("sprite", &SpriteRenderer::spriteName)
        .Field("color", &SpriteRenderer::color)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace engine
