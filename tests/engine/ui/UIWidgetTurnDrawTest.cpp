/*
 * Checks what UI widgets put into the headless backend's draw list when they or their parents are
 * turned, and how radially filled sprites are described there. The cases build widgets with the
 * scene fixture's helpers, set rotations or fill properties, redraw and compare the resulting
 * command. A command carries the rectangle as it lies before turning, plus an angle and a screen
 * pivot, so expected rectangles stay axis-aligned at any rotation. Two cases go further, running a
 * rotation tween through stepped frames and raycasting against a turned bar.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Atlas.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "tests/engine/ui/ViewSceneFixture.h"

namespace engine::testing_view {
namespace {

// Allowed difference in pixels and degrees; positions and angles pass through float rotation
// maths, so exact equality would be too strict.
constexpr float kTol = 1e-3f;

// Widgets under a "turner" object whose rotation the cases set; one atlas with a plain sprite and
// a bordered one.
class UIWidgetTurnDrawTest : public ViewScene {
protected:
    // The base set-up has to run first, because turner is created under the parent object it
    // makes.
    void SetUp() override {
        ViewScene::SetUp();
        turner = GameObject::Create("turner", parent->transform());
        atlas = std::make_shared<Atlas>("a", "a.png");
        atlas->Add(Atlas::Sprite{"white", Rect(0, 0, 16, 16)});
        // The 10-pixel border on each side of this 30 × 30 sprite cuts it into a 3 × 3 grid, which
        // the sliced case counts as nine pieces.
        atlas->Add(Atlas::Sprite{"frame", Rect(0, 0, 30, 30), 10, 10, 10, 10});
    }
    UISprite* Sprite(const std::string& name, GameObject* under, Vector3 pos, int w, int h,
                     const char* sprite = "white") {
        auto* s = Widget<UISprite>(name, under, pos, w, h);
        s->SetAtlas(atlas);
        s->spriteName = sprite;
        return s;
    }
    // Takes a path below UIParent, such as "turner/bar", and redraws on each call, so properties
    // changed since the last call are in the command returned. The result is null when the object
    // drew nothing.
    const DrawCommand* Find(const std::string& tail) {
        return backend.Redraw().FindByObject("UIRoot_uipkg/Camera/UIParent/" + tail);
    }
    static void ExpectRect(const DrawRect& r, float x, float y, float w, float h) {
        EXPECT_NEAR(r.x, x, kTol);
        EXPECT_NEAR(r.y, y, kTol);
        EXPECT_NEAR(r.w, w, kTol);
        EXPECT_NEAR(r.h, h, kTol);
    }

    GameObject* turner = nullptr;
    std::shared_ptr<Atlas> atlas;
};

TEST_F(UIWidgetTurnDrawTest, SpriteCarriesItsWorldTurnPivotAndUnturnedRect) {
    // Inputs are in UI units with y up and counterclockwise turns; results are in screen pixels
    // with y down, so a summed turn of 30 is expected as -30. The pivot is (640 + x, 360 - y) of
    // the turned position: in the second case (50, 0) under a 90 degree parent becomes (0, 50),
    // hence (640, 310), and the centred rectangle starts at (640 - 50, 310 - 10).
    struct Case {
        const char* name;
        float parentZ;
        float ownZ;
        Vector3 pos;
        UIWidget::Pivot pivot;
        float angle, pivotX, pivotY;
        DrawRect rect;
    };
    // A 100 × 20 sprite; screen centre (640, 360), y down.
    const Case cases[] = {
        {"own turn", 0, 30, {10, 0, 0}, UIWidget::Pivot::Center, -30, 650, 360, {600, 350, 100, 20}},
        {"inherited, position turned too",
         90,
         0,
         {50, 0, 0},
         UIWidget::Pivot::Center,
         -90,
         640,
         310,
         {590, 300, 100, 20}},
        {"parent and own add up",
         30,
         60,
         {0, 0, 0},
         UIWidget::Pivot::Center,
         -90,
         640,
         360,
         {590, 350, 100, 20}},
        {"parent and own cancel",
         45,
         -45,
         {0, 0, 0},
         UIWidget::Pivot::Center,
         0,
         640,
         360,
         {590, 350, 100, 20}},
        {"turns about a left pivot",
         0,
         90,
         {0, 0, 0},
         UIWidget::Pivot::Left,
         -90,
         640,
         360,
         {640, 350, 100, 20}},
        {"turns about a bottom-right pivot",
         0,
         -45,
         {0, 0, 0},
         UIWidget::Pivot::BottomRight,
         45,
         640,
         360,
         {540, 340, 100, 20}},
    };
    // One sprite serves all cases; the loop sets both rotations, the position and the pivot each
    // time, so nothing carries over from the case before.
    UISprite* bar = Sprite("bar", turner, Vector3(0, 0, 0), 100, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        turner->transform()->SetLocalEulerAngles(Vector3(0, 0, c.parentZ));
        bar->transform()->SetLocalPosition(c.pos);
        bar->transform()->SetLocalEulerAngles(Vector3(0, 0, c.ownZ));
        bar->pivot = c.pivot;
        const DrawCommand* d = Find("turner/bar");
        ASSERT_NE(d, nullptr);
        EXPECT_NEAR(d->angle, c.angle, kTol);
        EXPECT_NEAR(d->pivot.x, c.pivotX, kTol);
        EXPECT_NEAR(d->pivot.y, c.pivotY, kTol);
        ExpectRect(d->rect, c.rect.x, c.rect.y, c.rect.w, c.rect.h);
    }
}

TEST_F(UIWidgetTurnDrawTest, SlicedPiecesTextureAndLabelTurnAboutTheirWidgetsPivot) {
    // The quarter turn sits on the parent only, so the three widgets below must inherit both their
    // angle and their moved position from it.
    turner->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
    UISprite* frame = Sprite("frame", turner, Vector3(100, 0, 0), 100, 60, "frame");
    frame->type = UISprite::Type::Sliced;
    auto* tex = Widget<UITexture>("tex", turner, Vector3(0, 100, 0), 40, 30);
    tex->SetMainTexture(std::make_shared<Texture2D>("t", "t.png", 8, 8));
    auto* label = Widget<UILabel>("label", turner, Vector3(0, 0, 0), 200, 40);
    label->text = "turned";
    label->fontSize = 20;
    label->pivot = UIWidget::Pivot::TopLeft;

    // A single redraw covers all three widgets; the commands examined below come from this one
    // list.
    const DrawList& list = backend.Redraw();
    int pieces = 0;
    for (const DrawCommand& c : list.commands) {
        // A sliced sprite emits several commands under the same object path, so they are picked
        // out by name here rather than with FindByObject, which hands back just one.
        if (c.object != "UIRoot_uipkg/Camera/UIParent/turner/frame") continue;
        ++pieces;
        // (100, 0) under a quarter turn lands at (0, 100) in UI units.
        EXPECT_NEAR(c.angle, -90.0f, kTol);
        // The pieces share the pivot of the whole widget. With a pivot of its own, each piece
        // would spin in place and the frame would come apart.
        EXPECT_NEAR(c.pivot.x, 640.0f, kTol);
        EXPECT_NEAR(c.pivot.y, 260.0f, kTol);
        // Every piece stays inside the unturned 100 × 60 frame around the pivot.
        EXPECT_GE(c.rect.x, 590.0f - kTol);
        EXPECT_LE(c.rect.x + c.rect.w, 690.0f + kTol);
        EXPECT_GE(c.rect.y, 230.0f - kTol);
        EXPECT_LE(c.rect.y + c.rect.h, 290.0f + kTol);
    }
    EXPECT_EQ(pieces, 9);
    const DrawCommand* topLeft = list.FindByObject("UIRoot_uipkg/Camera/UIParent/turner/frame");
    ASSERT_NE(topLeft, nullptr);
    // The first piece is the bottom-left corner a 10-pixel border keeps, in the unturned frame.
    ExpectRect(topLeft->rect, 590, 280, 10, 10);

    const DrawCommand* t = list.FindByObject("UIRoot_uipkg/Camera/UIParent/turner/tex");
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->angle, -90.0f, kTol);
    // (0, 100) turned a quarter lands at (-100, 0).
    EXPECT_NEAR(t->pivot.x, 540.0f, kTol);
    EXPECT_NEAR(t->pivot.y, 360.0f, kTol);
    // The picture is 8 × 8 but the rectangle takes the widget's 40 × 30 size, centred on the
    // pivot: 540 - 20 = 520 and 360 - 15 = 345.
    ExpectRect(t->rect, 520, 345, 40, 30);

    std::vector<const DrawCommand*> runs = list.FindText("turned");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0]->angle, -90.0f, kTol);
    EXPECT_NEAR(runs[0]->pivot.x, 640.0f, kTol);
    EXPECT_NEAR(runs[0]->pivot.y, 360.0f, kTol);
    // Unturned, a top-left label's first run starts at its pivot; the font keeps its size.
    EXPECT_NEAR(runs[0]->rect.x, 640.0f, kTol);
    EXPECT_NEAR(runs[0]->rect.y, 360.0f, kTol);
    EXPECT_EQ(runs[0]->fontSize, 20);
}

TEST_F(UIWidgetTurnDrawTest, RotationTweenShowsInTheDrawList) {
    UISprite* bar = Sprite("bar", parent, Vector3(0, 0, 0), 100, 20);
    ASSERT_NE(TweenRotation::Begin(bar->gameObject(), 1.0f, Vector3(0, 0, 90)), nullptr);
    // 40 frames of 1/32 s make 1.25 s, against a tween of 1 s, so the sprite rests at its final 90
    // degrees.
    Step(40);  // past the end of the tween
    // Reads the list without asking for a redraw, so the turned sprite has to come from the
    // stepped frames themselves.
    const DrawCommand* d = backend.drawList().FindByObject("UIRoot_uipkg/Camera/UIParent/bar");
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(d->angle, -90.0f, kTol);
    ExpectRect(d->rect, 590, 350, 100, 20);
}

TEST_F(UIWidgetTurnDrawTest, HitAreaFollowsTheTurnedRectangle) {
    // Lying flat, the bar covers x from -100 to 100 but y only from -5 to 5, so a point 80 units
    // out tells the two orientations apart.
    UISprite* bar = Sprite("bar", turner, Vector3(0, 0, 0), 200, 10);
    bar->hitArea = true;
    EXPECT_EQ(UICamera::Raycast(ScreenOf(80, 0)), bar->gameObject());
    EXPECT_EQ(UICamera::Raycast(ScreenOf(0, 80)), nullptr);
    // No frame is stepped between turning the parent and the raycasts, so the hit test must work
    // from the current transform.
    turner->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
    // Now standing upright: hit above the centre, missed where it used to lie.
    EXPECT_EQ(UICamera::Raycast(ScreenOf(0, 80)), bar->gameObject());
    EXPECT_EQ(UICamera::Raycast(ScreenOf(80, 0)), nullptr);
    // A diagonal bar misses its own axis-aligned box's corners.
    turner->transform()->SetLocalEulerAngles(Vector3(0, 0, 45));
    // (60, 60) lies on the bar's long axis, about 85 units from the centre and within its half
    // length of 100. (60, -60) is as far out across the bar, yet still inside its bounding box,
    // which reaches about 74 units each way.
    EXPECT_EQ(UICamera::Raycast(ScreenOf(60, 60)), bar->gameObject());
    EXPECT_EQ(UICamera::Raycast(ScreenOf(60, -60)), nullptr);
}

TEST_F(UIWidgetTurnDrawTest, RadialFillIsDescribedOnTheWholeSprite) {
    // The first four fields are set on the sprite and the rest are expected in the draw command.
    // Inverting a fill shows up as clockwise being false. Origins count modulo 4, so 5 becomes 1
    // and -1 becomes 3.
    struct Case {
        UISprite::FillDirection direction;
        int origin;
        bool invert;
        float amount;
        RadialFill::Method method;
        int wantOrigin;
        bool clockwise;
    };
    using D = UISprite::FillDirection;
    using M = RadialFill::Method;
    const Case cases[] = {
        {D::Radial90, 0, false, 0.5f, M::Radial90, 0, true},
        {D::Radial90, 3, true, 0.25f, M::Radial90, 3, false},
        {D::Radial180, 1, false, 0.75f, M::Radial180, 1, true},
        {D::Radial360, 2, true, 0.5f, M::Radial360, 2, false},
        {D::Radial360, 5, false, 1.0f, M::Radial360, 1, true},   // origins wrap round
        {D::Radial360, -1, false, 0.1f, M::Radial360, 3, true},  // from either side
        {D::Radial180, 0, false, 1.5f, M::Radial180, 0, true},   // amount held to 1
    };
    UISprite* dial = Sprite("dial", parent, Vector3(0, 0, 0), 80, 80);
    dial->type = UISprite::Type::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.direction) << " origin " << c.origin);
        dial->fillDirection = c.direction;
        dial->fillOrigin = c.origin;
        dial->invert = c.invert;
        dial->fillAmount = c.amount;
        const DrawCommand* d = Find("dial");
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->radial.method, c.method);
        EXPECT_EQ(d->radial.origin, c.wantOrigin);
        EXPECT_EQ(d->radial.clockwise, c.clockwise);
        EXPECT_FLOAT_EQ(d->radial.amount, std::min(c.amount, 1.0f));
        // The cut is the sweep alone: rectangle and picture stay whole.
        ExpectRect(d->rect, 600, 320, 80, 80);
        ExpectRect(d->source, 0, 0, 16, 16);
    }
    // An amount of zero yields no draw command at all, so callers looking up the sprite get null.
    dial->fillAmount = 0.0f;
    EXPECT_EQ(Find("dial"), nullptr);
    dial->fillAmount = 0.5f;
    // A straight fill is cut by shrinking the rectangle instead: half of 80 pixels leaves a width
    // of 40, and the radial description stays inactive.
    dial->fillDirection = D::Horizontal;
    const DrawCommand* straight = Find("dial");
    ASSERT_NE(straight, nullptr);
    EXPECT_FALSE(straight->radial.active());
    EXPECT_NEAR(straight->rect.w, 40.0f, kTol);
}

TEST_F(UIWidgetTurnDrawTest, ProgressBarMovesARadialSpritesAmountOnly) {
    UISprite* dial = Sprite("dial", parent, Vector3(0, 0, 0), 80, 80);
    dial->type = UISprite::Type::Filled;
    dial->fillDirection = UISprite::FillDirection::Radial360;
    dial->fillOrigin = 2;
    // The bar sits on the sprite's own object, and SetValue reaches the draw command as the radial
    // amount.
    auto* bar = dial->gameObject()->AddComponent<UIProgressBar>();
    bar->foreground.clear();  // the sprite itself
    bar->SetValue(0.25f);
    // The sprite's radial direction must survive the value change; replaced by a straight one, the
    // dial would be drawn as a shortened rectangle.
    EXPECT_EQ(dial->fillDirection, UISprite::FillDirection::Radial360);
    const DrawCommand* d = Find("dial");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->radial.method, RadialFill::Method::Radial360);
    EXPECT_FLOAT_EQ(d->radial.amount, 0.25f);
}

}  // namespace
}  // namespace engine::testing_view
