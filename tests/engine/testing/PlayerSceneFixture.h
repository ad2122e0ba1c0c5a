/*
 * Boots one small scene from JSON and hands a test a driver with which to act on it as a player
 * would. SetUp builds the scene, gives five buttons a handler that appends their name to a shared
 * click list, adds the gate and the picker, then steps once before the test body runs. Taps on
 * buttons thus end up in the click list, while every pointer release also leaves an entry in the
 * picker. Tests read those two lists to learn what a tap reached.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInputGate.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine::testing_driver {

// Shuts the widgets below it, as a screen does while its close tween plays.
class ClosingGate : public MonoBehaviour, public UIInputGate {
public:
    // A test flips this by hand. While it is true, takesInput() answers false for the object the
    // gate sits on, which SetUp makes the popup, so the panel's buttons have no such gate above
    // them.
    bool closing = false;
    bool takesInput() const override { return !closing; }
};

// The scene's own tap picking: on each release, the nearest collider under the pointer.
class Picker : public MonoBehaviour {
public:
    // One entry per frame with a release, oldest first. An empty string stands for a release that
    // hit no collider, so misses are counted too.
    std::vector<std::string> picked;
    void Update() override {
        // Nothing here asks whether the UI took the tap, so a release over a button is recorded as
        // well.
        if (!Input::GetMouseButtonUp(0)) return;
        Vector3 m = Input::mousePosition();
        // The ray goes through the camera on the picker's own object, so this component has to sit
        // beside a Camera.
        RaycastHit2D hit = Physics2D::RaycastNearest(GetComponent<Camera>()->projection(), Vector2(m.x, m.y));
        picked.push_back(hit.collider ? hit.collider->gameObject()->name() : "");
    }
};

// A 1280 × 720 screen: a world camera over two crates, and a UI root whose units are screen
// pixels from the middle, with buttons in every state a player meets.
class PlayerScene : public ::testing::Test {
protected:
    // Both prefixes end in a slash, so a widget's bare name can be appended directly.
    static constexpr const char* kPanel = "UIRoot_uipkg/Camera/Panel/";
    static constexpr const char* kPopup = "UIRoot_uipkg/Camera/Popup/";

    void SetUp() override {
        // The two roots are World and UIRoot_uipkg. A fatal failure in SetUp keeps the test body
        // from running, so tests can rely on the scene being there.
        ASSERT_EQ(driver.BootJson(kScene).size(), 2u);
        for (const char* name : {"Ok", "Covered", "Hidden", "Disabled", "Yes"}) {
            // Yes is the one button under the popup. Wrapping the literal in std::string makes
            // this compare text rather than pointers.
            std::string path = std::string(name == std::string("Yes") ? kPopup : kPanel) + name;
            GameObject* go = driver.FindAny(path);
            ASSERT_NE(go, nullptr) << path;
            // The lambda copies the pointer, not the text. That is sound because the names are
            // string literals, which outlive the loop and the scene.
            go->GetComponent<UIButton>()->onClick = [this, name] { clicks.push_back(name); };
        }
        gate = driver.FindAny("UIRoot_uipkg/Camera/Popup")->AddComponent<ClosingGate>();
        picker = driver.FindAny("World/MainCamera")->AddComponent<Picker>();
        driver.Step();
    }
    static std::string Panel(const std::string& name) { return kPanel + name; }
    static std::string Popup(const std::string& name) { return kPopup + name; }

    TestDriver driver;
    std::vector<std::string> clicks;
    // Both pointers are set by SetUp and borrowed from the scene's objects; the fixture never
    // deletes them.
    ClosingGate* gate = nullptr;
    Picker* picker = nullptr;

    // The world camera shows 10 units over 720 pixels, or 72 pixels per unit. Barrel at (-2, -1)
    // therefore lies at (-144, -72) from the middle, exactly where OverBarrel sits, so moving
    // either means moving the other. Cover spans x from -250 to 50 and so encloses Covered, which
    // spans -200 to 0, and its depth of 10 puts it in front.
    static constexpr const char* kScene = R"({"objects": [
  {"name": "World", "children": [
    {"name": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 5, "cullingMask": 1}]},
    {"name": "Crate", "position": [2, 1, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
    {"name": "Barrel", "position": [-2, -1, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]}]}
  ]},
  {"name": "UIRoot_uipkg", "layer": "UI",
   "components": [{"type": "UIRoot", "referenceWidth": 1280, "referenceHeight": 720}],
   "children": [
    {"name": "Camera", "layer": "UI",
     "components": [{"type": "Camera", "orthographicSize": 1.0, "cullingMask": 32, "depth": 1,
                     "clearFlags": 3}, {"type": "UICamera"}],
     "children": [
      {"name": "Panel", "layer": "UI", "components": [{"type": "UIPanel", "depth": 1}], "children": [
        {"name": "Ok", "layer": "UI", "position": [-400, 200, 0],
         "components": [{"type": "UIWidget", "width": 200, "height": 80}, {"type": "UIButton"}],
         "children": [{"name": "Label", "layer": "UI",
                       "components": [{"type": "UILabel", "text": "[FF0000]确定[-] OK", "width": 180,
                                       "height": 40, "depth": 1}]}]},
        {"name": "Covered", "layer": "UI", "position": [-100, 200, 0],
         "components": [{"type": "UIWidget", "width": 200, "height": 80}, {"type": "UIButton"}]},
        {"name": "Cover", "layer": "UI", "position": [-100, 200, 0],
         "components": [{"type": "UIWidget", "width": 300, "height": 120, "depth": 10, "hitArea": true}]},
        {"name": "Hidden", "layer": "UI", "active": false, "position": [200, 200, 0],
         "components": [{"type": "UIWidget", "width": 200, "height": 80}, {"type": "UIButton"}]},
        {"name": "Disabled", "layer": "UI", "position": [400, 200, 0],
         "components": [{"type": "UIWidget", "width": 200, "height": 80},
                        {"type": "UIButton", "isEnabled": false}]},
        {"name": "Name", "layer": "UI", "position": [0, 0, 0],
         "components": [{"type": "UIWidget", "width": 300, "height": 60}, {"type": "UIInput", "characterLimit": 8}],
         "children": [{"name": "Label", "layer": "UI",
                       "components": [{"type": "UILabel", "text": "名字", "width": 280, "height": 40}]}]},
        {"name": "Handle", "layer": "UI", "position": [-400, -200, 0],
         "components": [{"type": "UIWidget", "width": 100, "height": 100, "hitArea": true}]},
        {"name": "OverBarrel", "layer": "UI", "position": [-144, -72, 0],
         "components": [{"type": "UIWidget", "width": 60, "height": 60, "hitArea": true}]}
      ]},
      {"name": "Popup", "layer": "UI", "components": [{"type": "UIPanel", "depth": 5}], "children": [
        {"name": "Yes", "layer": "UI", "position": [400, -200, 0],
         "components": [{"type": "UIWidget", "width": 200, "height": 80}, {"type": "UIButton"}]}
      ]}
    ]}
  ]}
]})";
};

}  // namespace engine::testing_driver
