#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/RendererDrawKey.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite centred on its object, in world units, ordered by sortingOrder (inside its
// SortingGroup, when it has one). The sprite comes from code (SetSprite) or from content: an
// atlas path and a sprite name, or, without an atlas, the content path of a picture.
class SpriteRenderer : public Behaviour, public Drawable {
public:
    std::string atlas;
    std::string spriteName;
    Color color = Color::white();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    void SetSprite(std::shared_ptr<Sprite> sprite);
    std::shared_ptr<Sprite> sprite() const;
    // Changes the sprite by name within the current atlas (sprite-frame animation).
    void SetSpriteName(const std::string& name);

    void CollectDraw(DrawContext& ctx) const override;
    static void RegisterComponent();

private:
    // The sprite for the atlas and name it was loaded for, found again only when either changed.
    const std::shared_ptr<Sprite>& Current() const;
    mutable std::shared_ptr<Sprite> sprite_;
    mutable std::string loadedAtlas_;
    mutable std::string loadedName_;
    mutable bool direct_ = false;
    RendererDrawKey drawKey_;
};

}  // namespace engine
