/*
 * Builds a small live UI scene for each test and takes it down afterwards, with helpers to add
 * widgets, advance time and inject taps. The engine is a shared instance, so set-up and tear-down
 * both reset it to keep one test's objects out of the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/ViewModule.h"

namespace engine::testing_view {

// A 1280 × 720 UI root whose units are screen pixels, with its camera and event system, on a
// headless backend stepped in 1/32 s frames.
class ViewScene : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        ViewModule::Init();
        Engine::Instance().SetBackend(&backend);
        // The names given here form the path UIRoot_uipkg/Camera/UIParent, by which tests look up
        // draw commands; renaming an object breaks those lookups.
        root = GameObject::Create("UIRoot_uipkg");
        root->AddComponent<UIRoot>();
        camera = GameObject::Create("Camera", root->transform());
        auto* cam = camera->AddComponent<Camera>();
        cam->orthographicSize = 1.0f;
        cam->backgroundColor = Color(0, 0, 0, 1);
        cam->clearFlags = Camera::ClearFlags::Depth;  // draws over the world cameras
        camera->AddComponent<UICamera>();
        parent = GameObject::Create("UIParent", camera->transform());
        parent->AddComponent<UIPanel>();
    }
    void TearDown() override {
        // The backend is a member of the fixture, so the engine must let go of its address before
        // the fixture is destroyed.
        Engine::Instance().SetBackend(nullptr);
        Engine::Instance().Reset();
    }
    void Step(int frames = 1) {
        // 1/32 is exact in binary, so 32 steps add up to one second without rounding drift.
        for (int i = 0; i < frames; ++i) Engine::Instance().Step(1.0 / 32.0);
    }
    // Screen point (origin bottom left) of a UI position (origin at the centre, y up).
    static Vector2 ScreenOf(float x, float y) { return Vector2(640.0f + x, 360.0f + y); }
    template <class W = UIWidget>
    W* Widget(const std::string& name, GameObject* under, Vector3 pos, int w, int h) {
        GameObject* go = GameObject::Create(name, under->transform());
        go->transform()->SetLocalPosition(pos);
        W* widget = go->AddComponent<W>();
        widget->width = w;
        widget->height = h;
        return widget;
    }
    // Move, press and release are all injected before the single step, so the whole tap falls
    // within one frame.
    void Tap(Vector2 screen) {
        Input::InjectPointerMove(screen);
        Input::InjectPointerDown(0, screen);
        Input::InjectPointerUp(0, screen);
        Step();
    }

    // ScreenOf relies on this size: its 640 and 360 are half of these numbers.
    HeadlessBackend backend{1280, 720};
    GameObject* root = nullptr;
    GameObject* camera = nullptr;
    GameObject* parent = nullptr;
};

}  // namespace engine::testing_view
