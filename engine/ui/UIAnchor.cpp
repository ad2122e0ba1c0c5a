/*
 * Keeps objects at their laid-out distance from a screen side as the screen changes. Capture
 * records the layout position once, before the first move; Reposition then works from that record
 * and not from the object's present place, so repeated calls do not drift. Both use ParentFrame to
 * convert between the parent's units and those of the nearest panel.
 */
#include "engine/ui/UIAnchor.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

namespace engine {

namespace {

// Scales this close to zero are not divided by.
constexpr float kTinyScale = 1e-4f;

UIRoot* RootOf(const GameObject& go) {
    if (auto* r = go.GetComponentInParent<UIRoot>()) return r;
    return UIRoot::Main();
}

}  // namespace

// Measured from the screen's middle: on a screen 1280 wide, a pivot offset of 1 gives x = 640 and
// 0.5 gives 0.
Vector2 UIAnchor::SidePoint(Side s, Vector2 screen) {
    Vector2 o = UIWidget::PivotOffset(s);
    return Vector2(screen.x * (o.x - 0.5f), screen.y * (o.y - 0.5f));
}

UIAnchor::Frame UIAnchor::ParentFrame(bool rest) const {
    Frame f;
    Transform* t = transform()->parent();
    if (t == nullptr) return f;
    if (!rest) {
        // Brings the nearest anchor above up to date first, since its position is read below. That
        // call does the same for the anchor above it, so update order does not matter.
        for (Transform* c = t; c != nullptr; c = c->parent()) {
            GameObject* go = c->gameObject();
            if (go->GetComponent<UIPanel>() || go->GetComponent<UIRoot>()) break;
            if (auto* above = go->GetComponent<UIAnchor>()) {
                above->Reposition();
                break;
            }
        }
    }
    for (; t != nullptr; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (go->GetComponent<UIRoot>()) break;
        if (go->GetComponent<UIPanel>()) {
            if (UIRoot* root = RootOf(*go)) {
                float r = root->transform()->lossyScale().x;
                if (std::fabs(r) > kTinyScale) f.panelScale = t->lossyScale().x / r;
            }
            break;
        }
        const UIAnchor* anchor = go->GetComponent<UIAnchor>();
        // An anchor not yet captured has not moved itself, so its local position is still the
        // layout's.
        Vector3 p = rest && anchor && anchor->captured_ ? anchor->authored_ : t->localPosition();
        float s = t->localScale().x;
        // Composes outwards from the parent. A parent at x 100 with scale 2, inside an object at x
        // 10 with scale 0.5, gives origin 10 + 0.5 * 100 = 60 and scale 1.
        f.origin = Vector2(p.x + s * f.origin.x, p.y + s * f.origin.y);
        f.scale *= s;
    }
    f.valid = std::fabs(f.scale) > kTinyScale && std::fabs(f.panelScale) > kTinyScale;
    return f;
}

void UIAnchor::Capture() {
    if (captured_) return;
    UIRoot* root = RootOf(*gameObject());
    reference_ =
        root ? Vector2(static_cast<float>(root->referenceWidth), static_cast<float>(root->referenceHeight))
             : Vector2(1280.0f, 720.0f);
    authored_ = transform()->localPosition();
    Frame f = ParentFrame(true);
    authoredAt_ = Vector2(f.origin.x + f.scale * authored_.x, f.origin.y + f.scale * authored_.y);
    captured_ = true;
}

void UIAnchor::Reposition() {
    Capture();
    UIRoot* root = RootOf(*gameObject());
    if (root == nullptr) return;
    Frame f = ParentFrame(false);
    // With no parent or a scale near zero, the object stays where it is; LateUpdate tries again.
    if (!f.valid) return;
    // The distance to the side the layout gave, kept on this screen.
    Vector2 was = SidePoint(side, reference_);
    Vector2 now = SidePoint(side, root->screenSize());
    // For example, 600 on a screen 1280 wide is 40 from the right side at 640; at width 1600 the
    // side is at 800 and the object goes to 760.
    Vector2 at(now.x / f.panelScale + authoredAt_.x - was.x, now.y / f.panelScale + authoredAt_.y - was.y);
    Vector2 local((at.x - f.origin.x) / f.scale, (at.y - f.origin.y) / f.scale);
    // Whole units keep text and sprites sharp.
    transform()->SetLocalPosition(Vector3(std::round(local.x), std::round(local.y), authored_.z));
}

void UIAnchor::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<UIAnchor>("UIAnchor")
        .Field<std::string>(
            "side", [](const UIAnchor& a) { return UIWidget::PivotName(a.side); },
            [](UIAnchor& a, const std::string& v) { a.side = UIWidget::PivotFromName(v); });
}

}  // namespace engine
