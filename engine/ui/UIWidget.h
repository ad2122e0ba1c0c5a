#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/ShapeCache.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Drawable.h"

namespace engine {

class UIPanel;

// Base of everything drawn by the widget toolkit: a rectangle of width × height UI units placed
// by its pivot at the object's position, with a depth (order inside its panel), a colour and an
// alpha. A plain UIWidget draws nothing and serves as a container or a hit area.
class UIWidget : public Behaviour, public Drawable, public ListedInScene<UIWidget> {
public:
    enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    int depth = 0;
    Color color = Color::white();
    int width = 100;
    int height = 100;
    Pivot pivot = Pivot::Center;
    // Receives pointer events (click, press, hover, drag) through the event system.
    bool hitArea = false;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // Own alpha times the alpha of every widget and panel above it.
    float finalAlpha() const;
    // The nearest panel at or above this object; nullptr when there is none.
    UIPanel* panel() const;
    // Local rectangle (x, y = bottom left corner) in the object's units.
    Rect localRect() const;
    // Bounds of the widgets on `content` and below it in `relativeTo`'s local units (the world's when
    // it is nullptr), x, y = bottom left; an empty rectangle when there is none. Widgets pending
    // destruction never count, inactive ones only with includeInactive, and the widget on `content`
    // itself only with includeContent.
    static Rect RelativeBounds(const Transform* relativeTo, const GameObject* content, bool includeInactive,
                               bool includeContent = true);
    static Vector2 PivotOffset(Pivot pivot);
    static Pivot PivotFromName(const std::string& name);
    static std::string PivotName(Pivot pivot);

    // Size to the natural size of what it shows (sprites and textures); nothing for a plain widget.
    virtual void MakePixelPerfect() {}
    // Adds the widget's draw commands; `key` and `clip` come from its panel.
    virtual void Draw(DrawContext& ctx, const DrawContext::Key& key, const DrawRect* clip) const;
    // Order key and pixel clip from its panel; false when its panel clips it away entirely.
    bool PanelPlacement(const DrawContext& ctx, DrawContext::Key& key, DrawRect& clip, bool& clipped) const;
    void CollectDraw(DrawContext& ctx) const override;

    static void RegisterComponent();

private:
    // What finalAlpha and panel() find above the widget.
    struct Lineage {
        UIPanel* panel = nullptr;
        // The alphas multiplied, nearest first: on each object its widget's, then its panel's.
        std::vector<const float*> alphas;
    };
    const Lineage& lineage() const;
    mutable ShapeCache<Lineage> lineage_;
};

}  // namespace engine
