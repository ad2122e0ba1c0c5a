/*
 * Finds the screen point where a tap on an object would land and tells whether the tap would reach
 * it, or what stops it. The factories fix the point or store a reason in unplaced_; Reached
 * reports that reason or casts at the point. The cast sees the scene as it is at that moment, so
 * the target and camera must still exist, and an object that has moved needs a new TapTarget.
 */
#include "engine/testing/TapTarget.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInputGate.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {

std::string Quoted(const GameObject& go) {
    return "'" + DrawContext::PathOf(go) + "'";
}

// Strict: an object does not count as its own ancestor.
bool IsAncestor(const GameObject& above, const GameObject& go) {
    for (Transform* t = go.transform()->parent(); t != nullptr; t = t->parent()) {
        if (t->gameObject() == &above) return true;
    }
    return false;
}

// Why the target itself cannot take the pointer, or "" when nothing about it stops it.
std::string WhyNotTaking(const GameObject& target) {
    // The first reason that holds is reported, so the more basic ones come first.
    if (target.pendingDestroy()) return "is being destroyed";
    if (!target.activeInHierarchy()) return "is hidden (inactive)";
    UIWidget* w = target.GetComponent<UIWidget>();
    if (w && !w->enabled()) return "has its widget disabled";
    if (w && !w->hitArea) return "takes no taps (no hit area)";
    return "";
}

}  // namespace

TapTarget TapTarget::Widget(GameObject* target, const std::string& path) {
    TapTarget t;
    t.target_ = target;
    t.path_ = path;
    if (target == nullptr) {
        t.unplaced_ = "no object at '" + path + "'";
        return t;
    }
    // Each test relies on the one before: ScreenPointOf needs the widget, and the bounds check
    // reads the point it fills in. The upper bounds are exclusive: on a screen 1280 wide, x = 1279
    // is inside and 1280 is off.
    UIWidget* w = target->GetComponent<UIWidget>();
    if (w == nullptr) {
        t.unplaced_ = "'" + path + "' has no widget to tap";
    } else if (!UICamera::ScreenPointOf(*w, t.point_)) {
        t.unplaced_ = "'" + path + "' is not on screen (no UI camera draws it, or its panel clips it away)";
    } else if (t.point_.x < 0 || t.point_.y < 0 || t.point_.x >= static_cast<float>(Screen::width()) ||
               t.point_.y >= static_cast<float>(Screen::height())) {
        t.unplaced_ = "'" + path + "' is off screen at" + t.At();
    } else {
        t.placed_ = true;
    }
    return t;
}

TapTarget TapTarget::SceneObject(GameObject* target, const std::string& path, const Camera* camera) {
    TapTarget t;
    t.widget_ = false;
    t.target_ = target;
    t.path_ = path;
    // A null main camera is reported further down, after a missing object or collider.
    t.camera_ = camera != nullptr ? camera : Camera::main();
    if (target == nullptr) {
        t.unplaced_ = "no object at '" + path + "'";
        return t;
    }
    Collider2D* collider = target->GetComponent<Collider2D>();
    if (collider == nullptr) {
        t.unplaced_ = "'" + path + "' has no collider to tap";
        return t;
    }
    if (t.camera_ == nullptr) {
        t.unplaced_ = "no camera to see '" + path + "' through";
        return t;
    }
    // Aims at the collider's offset, not the object's origin: offset (0, 1) on an unrotated,
    // unscaled object at (3, 2) gives (3, 3).
    Vector3 world = target->transform()->TransformPoint(Vector3(collider->offset.x, collider->offset.y, 0));
    Vector3 screen = t.camera_->WorldToScreenPoint(world);
    t.point_ = Vector2(screen.x, screen.y);
    // The bounds are the size of the camera's picture here, where Widget uses the whole screen.
    Vector2 size = t.camera_->pixelSize();
    if (t.point_.x < 0 || t.point_.y < 0 || t.point_.x >= size.x || t.point_.y >= size.y) {
        t.unplaced_ = "'" + path + "' is off screen at" + t.At();
        return t;
    }
    t.placed_ = true;
    return t;
}

std::string TapTarget::At() const {
    char buf[64];
    // The leading space lets messages append this directly. Coordinates are rounded, and overlong
    // text is cut to the buffer.
    std::snprintf(buf, sizeof buf, " (%.0f, %.0f)", point_.x, point_.y);
    return buf;
}

::testing::AssertionResult TapTarget::Reached() const {
    // Has to come first, because the checks behind it dereference target_, which may be null when
    // nothing was placed.
    if (!placed_) return ::testing::AssertionFailure() << unplaced_;
    return widget_ ? WidgetReached() : SceneObjectReached();
}

::testing::AssertionResult TapTarget::WidgetReached() const {
    GameObject* hit = UICamera::Raycast(point_);
    const bool open = hit != nullptr && UIInputGate::Open(*hit);
    const std::string name = "'" + path_ + "'";
    // A widget without a hit area is reached through the one it sits in (a button's label).
    UIWidget* w = target_->GetComponent<UIWidget>();
    // Requires an active target, so a hidden label does not pass just because its button was hit.
    const bool through =
        hit && w && !w->hitArea && target_->activeInHierarchy() && IsAncestor(*hit, *target_);
    // Both cases imply a non-null hit, since a placed target is never null; the button lookup
    // below relies on that.
    if (hit == target_ || through) {
        if (!open)
            return ::testing::AssertionFailure()
                   << name << " is in a panel that takes no input (closing): nothing took the tap at" << At();
        // Asks the object that was hit, so a tap on a label is judged by the button around it.
        if (auto* b = hit->GetComponent<UIButton>(); b && !b->isEnabled)
            return ::testing::AssertionFailure() << name << " was reached but its button is disabled";
        return ::testing::AssertionSuccess();
    }
    // Joins the reason and the outcome, as in "'Menu/Play' is covered: the tap at (320, 200) went
    // to 'Popup'".
    std::string why = WhyNotTaking(*target_);
    if (why.empty()) why = "is covered";
    auto failure = ::testing::AssertionFailure() << name << " " << why << ": the tap at" << At();
    if (hit == nullptr) return failure << " reached nothing";
    if (!open)
        return failure << " was caught by " << Quoted(*hit) << ", in a panel that takes no input (closing)";
    return failure << " went to " << Quoted(*hit);
}

::testing::AssertionResult TapTarget::SceneObjectReached() const {
    const std::string name = "'" + path_ + "'";
    // Widgets come before the scene: any widget hit counts as cover, even in a panel that takes no
    // input, as the gate is not asked here.
    if (GameObject* ui = UICamera::Raycast(point_)) {
        return ::testing::AssertionFailure()
               << name << " is covered: the tap at" << At() << " went to the widget " << Quoted(*ui);
    }
    // The camera's culling mask limits which objects the cast can find.
    RaycastHit2D hit = Physics2D::RaycastNearest(camera_->projection(), point_, camera_->cullingMask);
    Collider2D* c = hit.collider.get();
    // Compares objects, not colliders, so a hit on another collider of the target also counts.
    if (c != nullptr && c->gameObject() == target_) return ::testing::AssertionSuccess();
    // The collider is used without a null check because SceneObject places only targets that have
    // one; it must not be removed in between.
    std::string why = target_->pendingDestroy()                         ? "is being destroyed"
                      : !target_->activeInHierarchy()                   ? "is hidden (inactive)"
                      : !target_->GetComponent<Collider2D>()->enabled() ? "has its collider disabled"
                                                                        : "is covered";
    auto failure = ::testing::AssertionFailure() << name << " " << why << ": the tap at" << At();
    if (c == nullptr) return failure << " reached nothing";
    return failure << " went to " << Quoted(*c->gameObject());
}

}  // namespace engine
