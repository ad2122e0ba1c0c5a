#pragma once

#include <memory>
#include <string>

#include "engine/render/Atlas.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// A sprite of an atlas, drawn simple (stretched), sliced (nine-slice by its border) or filled
// (cut to fillAmount along fillDirection: straight across, or swept radially about fillOrigin).
class UISprite : public UIWidget {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    enum class Flip { Nothing, Horizontally, Vertically, Both };

    std::string atlas;  // content path of the atlas
    std::string spriteName;
    Type type = Type::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1.0f;
    bool invert = false;  // fill from the other end; radial fills turn counter-clockwise
    // Radial fills: the corner, edge or start edge of RadialFill::origin.
    int fillOrigin = 0;
    Flip flip = Flip::Nothing;

    // Uses an atlas object directly (instead of loading `atlas` by path).
    void SetAtlas(std::shared_ptr<Atlas> a);
    std::shared_ptr<Atlas> GetAtlas() const;
    const Atlas::Sprite* GetSprite() const;
    void SetFillAmount(float v);
    bool radialFill() const;

    void MakePixelPerfect() override;
    void Draw(DrawContext& ctx, const DrawContext::Key& key, const DrawRect* clip) const override;

    static void RegisterComponent();

private:
    mutable std::shared_ptr<Atlas> atlasObject_;
    mutable std::string loadedPath_;
    mutable bool direct_ = false;
};

}  // namespace engine
