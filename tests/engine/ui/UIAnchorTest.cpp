#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/ObjectTree.h"
#include "engine/ui/UIAnchor.h"
#include "tests/engine/ui/ViewSceneFixture.h"

namespace engine::testing_view {
namespace {

// A panel under the fixture's 1280 × 720 root with anchored groups placed for that screen.
class UIAnchorTest : public ViewScene {
protected:
    void SetUp() override {
        ViewScene::SetUp();
        panel = GameObject::Create("Panel", parent->transform());
        panel->AddComponent<UIPanel>();
    }
    UIAnchor* Anchored(const std::string& name, UIAnchor::Side side, Vector3 at,
                       GameObject* under = nullptr) {
        GameObject* go = GameObject::Create(name, (under ? under : panel)->transform());
        go->transform()->SetLocalPosition(at);
        auto* a = go->AddComponent<UIAnchor>();
        a->side = side;
        a->Reposition();
        return a;
    }
    static Vector3 At(const UIAnchor* a) { return a->transform()->localPosition(); }
    GameObject* panel = nullptr;
};

// Each side keeps its distance to the screen's edge; a wider screen moves the sides out, a
// fitted 4:3 screen moves top and bottom, a fixed-height 4:3 screen moves left and right in.
TEST_F(UIAnchorTest, EachSideKeepsItsDistanceToTheScreensEdge) {
    using S = UIAnchor::Side;
    struct Case {
        S side;
        Vector3 authored;
        Vector3 wide;    // 1600 × 720 units
        Vector3 narrow;  // 1024 × 768 at a fixed height: 960 × 720 units
        Vector3 fitted;  // 1024 × 768 with the width fitted: 1280 × 960 units
    };
    const Case cases[] = {
        {S::TopRight, {560, 300, 0}, {720, 300, 0}, {400, 300, 0}, {560, 420, 0}},
        {S::TopLeft, {-600, 320, 2}, {-760, 320, 2}, {-440, 320, 2}, {-600, 440, 2}},
        {S::Top, {0, 318, 0}, {0, 318, 0}, {0, 318, 0}, {0, 438, 0}},
        {S::Left, {-582, -160, 0}, {-742, -160, 0}, {-422, -160, 0}, {-582, -160, 0}},
        {S::Right, {600, 10, 0}, {760, 10, 0}, {440, 10, 0}, {600, 10, 0}},
        {S::BottomLeft, {-640, -360, 0}, {-800, -360, 0}, {-480, -360, 0}, {-640, -480, 0}},
        {S::Bottom, {30, -336, 0}, {30, -336, 0}, {30, -336, 0}, {30, -456, 0}},
        {S::BottomRight, {520, -336, 0}, {680, -336, 0}, {360, -336, 0}, {520, -456, 0}},
        {S::Center, {10, 20, 0}, {10, 20, 0}, {10, 20, 0}, {10, 20, 0}},
    };
    std::vector<UIAnchor*> anchors;
    for (const Case& c : cases) anchors.push_back(Anchored("a", c.side, c.authored));
    auto* uiRoot = root->GetComponent<UIRoot>();
    struct Screen {
        int w, h;
        bool fit;
        Vector3 Case::*expected;
    };
    const Screen screens[] = {{1600, 720, false, &Case::wide},
                              {1024, 768, false, &Case::narrow},
                              {1024, 768, true, &Case::fitted},
                              {1600, 720, true, &Case::wide},
                              {1280, 720, false, &Case::authored}};
    for (const Screen& s : screens) {
        backend.Resize(s.w, s.h);
        uiRoot->fitWidth = s.fit;
        Step();  // placed again in the frame after the change
        for (size_t i = 0; i < anchors.size(); ++i) {
            SCOPED_TRACE(UIWidget::PivotName(cases[i].side) + " at " + std::to_string(s.w) + "x" +
                         std::to_string(s.h) + (s.fit ? " fitted" : ""));
            EXPECT_EQ(At(anchors[i]), cases[i].*s.expected);
        }
    }
}

// Anchors inside anchors follow their own corner; a panel shown larger keeps its anchored
// widgets on screen; a panel that slides carries them with it; a panel at scale 0 leaves them be.
TEST_F(UIAnchorTest, NestedScaledAndMovingPanels) {
    using S = UIAnchor::Side;
    UIAnchor* top = Anchored("AnchorT", S::Top, {0, 318, 0});
    UIAnchor* left = Anchored("left", S::TopLeft, {-575, 0, 0}, top->gameObject());
    UIAnchor* right = Anchored("right", S::TopRight, {185, 0, 0}, top->gameObject());
    UIAnchor* corner = Anchored("AnchorBR", S::BottomRight, {520, -336, 0});
    backend.Resize(1600, 720);
    Step();
    EXPECT_EQ(At(top), Vector3(0, 318, 0));
    EXPECT_EQ(At(left), Vector3(-735, 0, 0));
    EXPECT_EQ(At(right), Vector3(345, 0, 0));
    root->GetComponent<UIRoot>()->fitWidth = true;
    backend.Resize(1024, 768);
    Step();
    EXPECT_EQ(At(top), Vector3(0, 438, 0));
    EXPECT_EQ(At(left), Vector3(-575, 0, 0));  // the top moved it already
    EXPECT_EQ(At(right), Vector3(185, 0, 0));

    // Fixed height at 4:3, the panel shown 1.2 times larger: the corner is 480 / 1.2 in, less the
    // layout's margin, so 1.2 × (400 - 120) units from the middle on screen.
    root->GetComponent<UIRoot>()->fitWidth = false;
    panel->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
    Step();
    EXPECT_EQ(At(corner), Vector3(280, -276, 0));
    // Sliding the panel carries the corner along.
    panel->transform()->SetLocalPosition({-300, 0, 0});
    Step();
    EXPECT_EQ(At(corner), Vector3(280, -276, 0));
    panel->transform()->SetLocalScale({0, 0, 0});
    Step();
    EXPECT_EQ(At(corner), Vector3(280, -276, 0));
}

// From a layout file: the side by name, the distance taken from the position the file gives,
// placed before the first frame is drawn; an unknown side name leaves the object in the middle's frame.
TEST_F(UIAnchorTest, LayoutCopiesTakeTheirPlaceBeforeTheyAreDrawn) {
    backend.Resize(1600, 720);
    Step();
    const char* layout = R"({"name": "Layout", "components": [{"type": "UIPanel"}], "children": [
        {"name": "AnchorTR", "position": [560, 300, 0], "components": [{"type": "UIAnchor", "side": "TopRight"}],
         "children": [{"name": "setting", "components": [{"type": "UIWidget", "width": 72, "height": 72}]}]},
        {"name": "AnchorC", "position": [5, 6, 0], "components": [{"type": "UIAnchor", "side": "Middle"}]}]})";
    GameObject* tmpl = ObjectTree::BuildTemplateText(layout, "anchor layout");
    ASSERT_NE(tmpl, nullptr);
    GameObject* copy = Instantiate(*tmpl, parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->Find("AnchorTR")->localPosition(), Vector3(720, 300, 0));
    EXPECT_EQ(copy->transform()->Find("AnchorC")->localPosition(), Vector3(5, 6, 0));
    // The template itself keeps the layout's place for later copies.
    EXPECT_EQ(tmpl->transform()->Find("AnchorTR")->localPosition(), Vector3(560, 300, 0));
    backend.Resize(1280, 720);
    Step();
    EXPECT_EQ(copy->transform()->Find("AnchorTR")->localPosition(), Vector3(560, 300, 0));
}

}  // namespace
}  // namespace engine::testing_view
