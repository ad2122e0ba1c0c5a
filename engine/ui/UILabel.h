#pragma once

#include <string>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// Text widget. With supportEncoding the text's [RRGGBB], [-], [u] and [/u] markup applies;
// without it the text shows as written. Line breaks ('\n') always break.
class UILabel : public UIWidget {
public:
    enum class Effect { None, Shadow, Outline };

    std::string text;
    int fontSize = 20;
    TextLayout::Overflow overflow = TextLayout::Overflow::ShrinkContent;
    TextLayout::Alignment alignment = TextLayout::Alignment::Left;
    bool supportEncoding = true;
    int spacingY = 0;
    int maxLineCount = 0;
    bool applyGradient = false;
    Color gradientTop = Color::white();
    Color gradientBottom = Color(0.7f, 0.7f, 0.7f, 1.0f);
    Effect effectStyle = Effect::None;
    Color effectColor = Color::black();
    Vector2 effectDistance{1, 1};

    void SetText(std::string value);
    // The text as shown: markup removed when supportEncoding is on.
    std::string processedText() const;
    // Laid out in the widget's box (sizes a ResizeFreely or ResizeHeight label to its text).
    TextLayout::Result Layout() const;
    Vector2 printedSize() const;
    void UpdateSize();

    void Update() override { UpdateSize(); }
    void MakePixelPerfect() override;
    void Draw(DrawContext& ctx, const DrawContext::Key& key, const DrawRect* clip) const override;

    static void RegisterComponent();

private:
    TextLayout::Options LayoutOptions() const;
    // The layout of the text and options last asked for, made again only when they change.
    const TextLayout::Result& KeptLayout() const;

    mutable bool layoutKept_ = false;
    mutable std::string layoutText_;
    mutable TextLayout::Options layoutOptions_;
    mutable TextLayout::Result layout_;
};

}  // namespace engine
