/*
 * Builds small widget trees, has the backend redraw them and checks the resulting draw commands:
 * their order, rectangles, source areas, colours, clips and images. Commands are found by index,
 * which follows the drawing order, or by the object's full path from the root. Most checks redraw
 * directly after a change, without a Step; a Step is used where a component has to act in a frame,
 * as for the deferred grid layout and the scroll drag. Screen rectangles are in pixels from the
 * top left, with the 1280 × 720 screen's centre at (640, 360).
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Atlas.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/ViewSceneFixture.h"

namespace engine::testing_view {
namespace {

class UIWidgetDrawTest : public ViewScene {
protected:
    // A 10 × 10 white square at the centre, at `depth`.
    void Square(const char* name, GameObject* under, int depth) {
        // Made on first use and then shared by the squares of one test; a new fixture object for
        // the next test starts without it.
        if (!white_) {
            white_ = std::make_shared<Atlas>("a", "a.png");
            white_->Add(Atlas::Sprite{"white", Rect(0, 0, 4, 4)});
        }
        auto* s = Widget<UISprite>(name, under, Vector3(0, 0, 0), 10, 10);
        s->SetAtlas(white_);
        // The sprite is looked up by name in the atlas; its 4 × 4 area is stretched over the 10 ×
        // 10 widget.
        s->spriteName = "white";
        s->depth = depth;
    }

private:
    std::shared_ptr<Atlas> white_;
};

TEST_F(UIWidgetDrawTest, EffectiveAlphaIsTheProductOfWidgetsAndPanelsAbove) {
    parent->GetComponent<UIPanel>()->alpha = 0.5f;
    UIWidget* box = Widget("box", parent, Vector3(0, 0, 0), 200, 200);
    box->SetAlpha(0.5f);
    auto* label = Widget<UILabel>("label", box->gameObject(), Vector3(0, 0, 0), 200, 40);
    label->text = "hi";
    label->SetAlpha(0.8f);
    // Panel 0.5 × box 0.5 × label 0.8 = 0.2. The inner label below keeps its own alpha of 1, so it
    // gets 0.5 × 0.5 = 0.25.
    EXPECT_FLOAT_EQ(label->finalAlpha(), 0.2f);
    // An object between them without a widget does not change the product.
    GameObject* plain = GameObject::Create("plain", box->transform());
    auto* inner = Widget<UILabel>("inner", plain, Vector3(0, 0, 0), 100, 40);
    inner->text = "x";
    EXPECT_FLOAT_EQ(inner->finalAlpha(), 0.25f);
    const DrawList& list = backend.Redraw();
    const DrawCommand* c = list.FindByObject("UIRoot_uipkg/Camera/UIParent/box/label");
    ASSERT_NE(c, nullptr);
    // The command carries the product twice, as its own alpha and in its colour, and both have to
    // agree.
    EXPECT_FLOAT_EQ(c->alpha, 0.2f);
    EXPECT_FLOAT_EQ(c->color.a, 0.2f);
}

TEST_F(UIWidgetDrawTest, DepthOrdersDrawingInsideAPanelAndPanelDepthFirst) {
    // Created in the reverse of their depth order, so creation order cannot give the expected
    // result. The overlay has the lowest widget depth of the three and is still drawn last,
    // because its panel's depth is compared first.
    Square("top", parent, 3);
    Square("bottom", parent, 1);
    GameObject* over = GameObject::Create("over", camera->transform());
    over->AddComponent<UIPanel>()->depth = 1;
    Square("overlay", over, -5);
    const DrawList& list = backend.Redraw();
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[0].sprite, "white");
    EXPECT_EQ(list.commands[0].object, "UIRoot_uipkg/Camera/UIParent/bottom");
    EXPECT_EQ(list.commands[1].object, "UIRoot_uipkg/Camera/UIParent/top");
    EXPECT_EQ(list.commands[2].object, "UIRoot_uipkg/Camera/over/overlay");
    // Screen placement: a 10 × 10 widget at the centre of a 1280 × 720 screen.
    EXPECT_FLOAT_EQ(list.commands[0].rect.x, 635.0f);
    EXPECT_FLOAT_EQ(list.commands[0].rect.y, 355.0f);
    EXPECT_FLOAT_EQ(list.commands[0].rect.w, 10.0f);
}

// A sprite renderer inside a panel draws among the panel's widgets by its material's render queue:
// below the widgets' transparent queue behind them, above it in front, and always within its panel.
TEST_F(UIWidgetDrawTest, RendererInsideAPanelIsOrderedByItsMaterialsRenderQueue) {
    Square("low", parent, 1);
    Square("high", parent, 5);
    GameObject* over = GameObject::Create("over", camera->transform());
    over->AddComponent<UIPanel>()->depth = 1;
    Square("overlay", over, -5);
    GameObject* model = GameObject::Create("model", parent->transform());
    model->AddComponent<SpriteRenderer>()->SetSprite(
        std::make_shared<Sprite>("fx", "fx.png", Rect(0, 0, 4, 4)));
    // The material sits on the same object as the renderer and supplies the queue for it.
    auto* material = model->AddComponent<Material>();
    struct Case {
        int queue;
        std::vector<std::string> order;
    };
    // The widgets draw in queue 3000. With -1 the model falls into that queue too and is sorted by
    // depth there: its 0 comes before the 1 of "low". Even at 3001 it stays behind "overlay",
    // which belongs to a panel of greater depth.
    const std::vector<Case> cases = {
        {2999, {"UIParent/model", "UIParent/low", "UIParent/high", "over/overlay"}},
        {3001, {"UIParent/low", "UIParent/high", "UIParent/model", "over/overlay"}},
        {-1, {"UIParent/model", "UIParent/low", "UIParent/high", "over/overlay"}},  // 3000, depth 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue);
        material->renderQueue = c.queue;
        const DrawList& list = backend.Redraw();
        // Stops the test on a wrong count, since the loop below indexes the commands by the
        // expected order.
        ASSERT_EQ(list.commands.size(), c.order.size());
        for (size_t i = 0; i < c.order.size(); ++i)
            EXPECT_EQ(list.commands[i].object, "UIRoot_uipkg/Camera/" + c.order[i]);
    }
}

TEST_F(UIWidgetDrawTest, FilledAndSlicedSpritesCutTheirPicture) {
    auto atlas = std::make_shared<Atlas>("a", "a.png");
    atlas->Add(Atlas::Sprite{"bar", Rect(10, 20, 100, 10)});
    atlas->Add(Atlas::Sprite{"frame", Rect(0, 0, 30, 30), 10, 10, 10, 10});
    auto* bar = Widget<UISprite>("bar", parent, Vector3(0, 0, 0), 200, 20);
    bar->SetAtlas(atlas);
    bar->spriteName = "bar";
    bar->type = UISprite::Type::Filled;
    struct Case {
        float fill;
        bool invert;
        float x, w, srcX, srcW;
    };
    // The bar is 200 wide and centred, so it starts at 640 - 100 = 540. A fill of 0.25 shows 50
    // pixels of it and 25 of the picture's 100. Inverted, the right end is kept: the screen part
    // starts at 540 + 150 = 690 and the source at 10 + 75 = 85. The picture is cut, not squeezed.
    const Case cases[] = {
        {0.25f, false, 540, 50, 10, 25}, {0.25f, true, 690, 50, 85, 25}, {1.0f, false, 540, 200, 10, 100}};
    for (const Case& c : cases) {
        bar->SetFillAmount(c.fill);
        bar->invert = c.invert;
        // The command is read after this statement has ended, so it relies on the backend keeping
        // the list of its latest redraw.
        const DrawCommand* d = backend.Redraw().FindByObject("UIRoot_uipkg/Camera/UIParent/bar");
        ASSERT_NE(d, nullptr);
        EXPECT_FLOAT_EQ(d->rect.x, c.x);
        EXPECT_FLOAT_EQ(d->rect.w, c.w);
        EXPECT_FLOAT_EQ(d->source.x, c.srcX);
        EXPECT_FLOAT_EQ(d->source.w, c.srcW);
    }
    // An empty fill gives no command at all, rather than one of zero width.
    bar->SetFillAmount(0.0f);
    EXPECT_EQ(backend.Redraw().FindByObject("UIRoot_uipkg/Camera/UIParent/bar"), nullptr);

    bar->gameObject()->SetActive(false);
    auto* frame = Widget<UISprite>("frame", parent, Vector3(0, 0, 0), 100, 60);
    frame->SetAtlas(atlas);
    frame->spriteName = "frame";
    frame->type = UISprite::Type::Sliced;
    const DrawList& list = backend.Redraw();
    // A sliced sprite is drawn as a 3 × 3 set of pieces, and index 4 is the middle one. With
    // borders of 10 it covers 100 - 20 = 80 by 60 - 20 = 40 on screen, taken from the 10 × 10 left
    // inside the 30 × 30 source.
    ASSERT_EQ(list.commands.size(), 9u);
    // Corners keep their size; the middle stretches.
    EXPECT_FLOAT_EQ(list.commands[0].rect.w, 10.0f);
    EXPECT_FLOAT_EQ(list.commands[4].rect.w, 80.0f);
    EXPECT_FLOAT_EQ(list.commands[4].rect.h, 40.0f);
    EXPECT_FLOAT_EQ(list.commands[4].source.w, 10.0f);
    // Takes the size of the sprite in the atlas, 30, in place of the 100 set above.
    frame->MakePixelPerfect();
    EXPECT_EQ(frame->width, 30);
}

// Every piece of a sprite comes from the picture of its own page; a sprite the atlas lacks shows
// its tinted area with no picture rather than the whole first page.
TEST_F(UIWidgetDrawTest, SpritesDrawFromThePictureOfTheirPage) {
    auto atlas = std::make_shared<Atlas>("a", std::vector<std::string>{"a.png", "a_big.png"});
    atlas->Add(Atlas::Sprite{"small", Rect(0, 0, 8, 8)});
    // The four zeros are borders and the last number is the page, an index into the image names
    // given to the atlas. Sprites that leave it out, like "small", are on the first page.
    atlas->Add(Atlas::Sprite{"big", Rect(2, 2, 300, 200), 0, 0, 0, 0, 1});
    atlas->Add(Atlas::Sprite{"bigframe", Rect(2, 210, 30, 30), 10, 10, 10, 10, 1});
    struct Case {
        const char* sprite;
        UISprite::Type type;
        size_t pieces;
        const char* image;
    };
    const Case cases[] = {{"small", UISprite::Type::Simple, 1, "a.png"},
                          {"big", UISprite::Type::Simple, 1, "a_big.png"},
                          {"bigframe", UISprite::Type::Sliced, 9, "a_big.png"},
                          {"missing", UISprite::Type::Simple, 1, ""}};
    auto* s = Widget<UISprite>("s", parent, Vector3(0, 0, 0), 100, 60);
    s->SetAtlas(atlas);
    for (const Case& c : cases) {
        s->spriteName = c.sprite;
        s->type = c.type;
        const DrawList& list = backend.Redraw();
        ASSERT_EQ(list.commands.size(), c.pieces) << c.sprite;
        // The image is checked on each piece, so a sliced sprite with one piece from the wrong
        // page fails too.
        for (const DrawCommand& d : list.commands) {
            EXPECT_EQ(d.kind, DrawCommand::Kind::Image) << c.sprite;
            EXPECT_EQ(d.image, c.image) << c.sprite;
        }
    }
}

TEST_F(UIWidgetDrawTest, OutlineDrawsFourCopiesUnderTheTextAndGradientSplitsIt) {
    auto* label = Widget<UILabel>("label", parent, Vector3(0, 0, 0), 300, 40);
    label->text = "hi";
    label->effectStyle = UILabel::Effect::Outline;
    label->effectColor = Color(0, 0, 0, 1);
    const DrawList& list = backend.Redraw();
    // Four copies in the effect colour come first and the text itself last, so the text lies on
    // top of its outline.
    ASSERT_EQ(list.commands.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list.commands[i].color, Color(0, 0, 0, 1));
    EXPECT_EQ(list.commands[4].color, Color(1, 1, 1, 1));
    label->effectStyle = UILabel::Effect::None;
    label->applyGradient = true;
    label->gradientTop = Color(1, 1, 1, 1);
    label->gradientBottom = Color(0.5f, 0.5f, 0.5f, 1);
    const DrawList& g = backend.Redraw();
    // The gradient is drawn as the same text twice, each time clipped to one part of the height:
    // the upper in the top colour, the lower in the bottom colour. The first clip ends exactly
    // where the second begins, so no row is left out or drawn twice.
    ASSERT_EQ(g.commands.size(), 2u);
    EXPECT_TRUE(g.commands[0].clipped);
    EXPECT_EQ(g.commands[1].color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(g.commands[0].clip.y + g.commands[0].clip.h, g.commands[1].clip.y);
}

// A label in a box taller than its text (a caption on a button) prints by its pivot's row: at the
// top, centred or at the bottom of the box, like a sprite of the same box.
TEST_F(UIWidgetDrawTest, LabelTextSitsInItsBoxByThePivotsRow) {
    using P = UIWidget::Pivot;
    // The plate serves as a visible measure of the label's box. It gets the same size and pivot as
    // the label, and its depth of 0 against 1 makes it the first command and the text the second.
    Square("plate", parent, 0);
    auto* plate = parent->transform()->Find("plate")->gameObject()->GetComponent<UISprite>();
    auto* label = Widget<UILabel>("label", parent, Vector3(0, 0, 0), 120, 44);
    label->depth = 1;
    label->fontSize = 28;
    label->alignment = TextLayout::Alignment::Center;
    label->text = "go";
    plate->width = 120;
    plate->height = 44;
    struct Case {
        P pivot;
        float textTop;  // the text's top below the plate's top, in pixels
    };
    // Text of 28 in a box of 44 leaves 16 free: none of it is above the text for the top row, half
    // for the middle row, all for the bottom row. Right belongs to the middle row and so gives 8
    // as Center does.
    for (const Case& k : {Case{P::Top, 0.0f}, Case{P::Center, 8.0f}, Case{P::Right, 8.0f},
                          Case{P::BottomLeft, 16.0f}}) {
        label->pivot = k.pivot;
        plate->pivot = k.pivot;
        const DrawList& list = backend.Redraw();
        ASSERT_EQ(list.commands.size(), 2u);
        const DrawRect& box = list.commands[0].rect;
        const DrawRect& text = list.commands[1].rect;
        ASSERT_EQ(list.commands[1].kind, DrawCommand::Kind::Text);
        // Pixels per UI unit, taken from the drawn plate, so the expected distances hold at any
        // scale of the root.
        const float unit = box.h / 44.0f;
        EXPECT_NEAR(text.y - box.y, k.textTop * unit, 0.01f) << static_cast<int>(k.pivot);
        EXPECT_NEAR(text.h, 28.0f * unit, 0.01f);
    }
    // Two lines fill more of the box.
    label->pivot = plate->pivot = P::Center;
    label->overflow = TextLayout::Overflow::ClampContent;
    label->fontSize = 20;
    label->text = "a\nb";
    const DrawList& two = backend.Redraw();
    ASSERT_EQ(two.commands.size(), 3u);
    const float unit = two.commands[0].rect.h / 44.0f;
    // Two lines of 20 take 40 of the 44, and half of the 4 left is above them.
    EXPECT_NEAR(two.commands[1].rect.y - two.commands[0].rect.y, 2.0f * unit, 0.01f);
}

// A skipped child leaves no gap: of the five, k0, k2 and k4 take the first three cells. Two fit in
// a row, so k4 starts the next one, and rows go down, towards negative y.
TEST_F(UIWidgetDrawTest, GridLaysOutActiveChildrenNotPendingDestructionInSiblingOrder) {
    GameObject* grid = GameObject::Create("grid", parent->transform());
    auto* g = grid->AddComponent<UIGrid>();
    g->cellWidth = 100;
    g->cellHeight = 50;
    g->maxPerLine = 2;
    GameObject* kids[5];
    for (int i = 0; i < 5; ++i) {
        kids[i] = GameObject::Create("k" + std::to_string(i), grid->transform());
        // A place no cell has, so a child the grid passes over can be told from one it has laid
        // out.
        kids[i]->transform()->SetLocalPosition(Vector3(999, 999, 0));
    }
    kids[1]->SetActive(false);
    Destroy(kids[3]);  // still there until the frame ends, but takes no cell
    g->Reposition();
    EXPECT_EQ(kids[0]->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(kids[2]->transform()->localPosition(), Vector3(100, 0, 0));
    EXPECT_EQ(kids[4]->transform()->localPosition(), Vector3(0, -50, 0));
    EXPECT_EQ(kids[1]->transform()->localPosition(), Vector3(999, 999, 0));
    // Vertical arrangement, reordered siblings, deferred by repositionNow.
    g->arrangement = UIGrid::Arrangement::Vertical;
    kids[4]->transform()->SetAsFirstSibling();
    // Only asks for a layout; the grid carries it out during the Step below.
    g->repositionNow = true;
    Step();
    EXPECT_EQ(kids[4]->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(kids[0]->transform()->localPosition(), Vector3(0, -50, 0));
    EXPECT_EQ(kids[2]->transform()->localPosition(), Vector3(100, 0, 0));
}

TEST_F(UIWidgetDrawTest, LabelMarkupColoursRunsAndPlainModeShowsBrackets) {
    auto* label = Widget<UILabel>("label", parent, Vector3(0, 0, 0), 600, 40);
    label->overflow = TextLayout::Overflow::ResizeHeight;
    label->color = Color(1, 1, 1, 1);
    label->text = "A[FF0000]B[-]C";
    const DrawList& list = backend.Redraw();
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[1].text, "B");
    EXPECT_EQ(list.commands[1].color, Color(1, 0, 0, 1));
    // The processed text is what remains once the tags are taken out.
    EXPECT_EQ(label->processedText(), "ABC");
    // With encoding off the brackets are ordinary characters, so there is one run and one command.
    label->supportEncoding = false;
    const DrawList& plain = backend.Redraw();
    ASSERT_EQ(plain.commands.size(), 1u);
    EXPECT_EQ(plain.commands[0].text, "A[FF0000]B[-]C");
}

TEST_F(UIWidgetDrawTest, ClippingPanelCutsChildrenAndScrollViewDragMovesContent) {
    GameObject* view = GameObject::Create("view", parent->transform());
    auto* panel = view->AddComponent<UIPanel>();
    panel->clipping = true;
    // The first two numbers give the region's centre, not its corner. Around the view's origin at
    // the screen's centre it starts at 640 - 100 = 540 and 360 - 50 = 310.
    panel->baseClipRegion = Rect(0, 0, 200, 100);
    auto* sv = view->AddComponent<UIScrollView>();
    sv->movement = UIScrollView::Movement::Vertical;
    UIWidget* item = Widget("item", view, Vector3(0, 0, 0), 180, 300);
    // Gives the pointer something to press inside the view; the drag on it then moves the scroll
    // view above.
    item->hitArea = true;
    auto* label = Widget<UILabel>("text", item->gameObject(), Vector3(0, 0, 0), 100, 30);
    label->text = "x";
    const DrawList& list = backend.Redraw();
    const DrawCommand* c = list.FindByObject("UIRoot_uipkg/Camera/UIParent/view/item/text");
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->clipped);
    EXPECT_FLOAT_EQ(c->clip.x, 540.0f);
    EXPECT_FLOAT_EQ(c->clip.y, 310.0f);
    EXPECT_FLOAT_EQ(c->clip.w, 200.0f);
    EXPECT_FLOAT_EQ(c->clip.h, 100.0f);

    Step();
    Input::InjectPointerMove(ScreenOf(0, 0));
    Input::InjectPointerDown(0, ScreenOf(0, 0));
    Step();
    Input::InjectPointerMove(ScreenOf(0, 40));
    Step();
    Input::InjectPointerUp(0, ScreenOf(0, 40));
    Step();
    EXPECT_FLOAT_EQ(view->transform()->localPosition().y, 40.0f);
    // The view moves up by 40 and the clip offset goes down by the same amount. The two have to
    // change together, or the visible window would travel with the content.
    EXPECT_FLOAT_EQ(panel->clipOffset.y, -40.0f);
    // The clip region stays where it was on screen.
    const DrawList& after = backend.Redraw();
    const DrawCommand* moved = after.FindByObject("UIRoot_uipkg/Camera/UIParent/view/item/text");
    ASSERT_NE(moved, nullptr);
    EXPECT_FLOAT_EQ(moved->clip.y, 310.0f);
    // Dragging far past the end is pulled back so the content still covers the region.
    sv->MoveRelative(Vector2(0, 1000));
    // The item is 300 high in a region of 100, both centred at first, so its bottom edge is at
    // -150 and the region's at -50. After moving up by 100 the edges meet, and the rest of the
    // 1000 is given back.
    EXPECT_FLOAT_EQ(view->transform()->localPosition().y, 100.0f);
}

}  // namespace
}  // namespace engine::testing_view
