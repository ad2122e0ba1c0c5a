#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A world button made from "house_action_uipkg" ("Sprite", "Label", "Background"): it sits in the
// world-button layer and keeps itself over an anchor of a shelter model through the game camera.
class ActionButton {
public:
    static constexpr const char* kTemplate = "house_action_uipkg";

    // A new button named name over anchor, or nullptr (logged) without the template or the button layer.
    static engine::GameObject* Create(const std::string& name, engine::Transform* anchor);
    static void SetSprite(engine::GameObject* button, const std::string& name, int width, int height);
    static void SetLabel(engine::GameObject* button, int textId);
    static void SetAnchor(engine::GameObject* button, engine::Transform* anchor);
    // Replaces the click.
    static void SetClick(engine::GameObject* button, std::function<void()> click);
};
