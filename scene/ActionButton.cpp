/*
 * Makes a world button from the template and changes its picture, text, anchor and click through
 * static functions that keep no state. Create only names and anchors the button; the other parts
 * are set by separate calls on the object it returns.
 */
#include "scene/ActionButton.h"

#include "core/GlobalScripts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIFollowTarget.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "scene/HouseScreens.h"
#include "scene/ModelLoader.h"
#include "scene/ViewParts.h"
#include "tables/Language.h"

engine::GameObject* ActionButton::Create(const std::string& name, engine::Transform* anchor) {
    engine::Transform* layer = HouseScreens::Get().GetActionParent();
    if (layer == nullptr) {
        engine::Log::Error("ActionButton.Create: no world-button layer");
        return nullptr;
    }
    engine::GameObject* button = ModelLoader::Create(kTemplate, layer);
    if (button == nullptr) return nullptr;
    button->SetName(name);
    SetAnchor(button, anchor);
    return button;
}

void ActionButton::SetSprite(engine::GameObject* button, const std::string& name, int width, int height) {
    auto* sprite = ViewParts::Part<engine::UISprite>(button, "Sprite");
    if (sprite == nullptr) return;
    sprite->spriteName = name;
    sprite->width = width;
    sprite->height = height;
}

void ActionButton::SetLabel(engine::GameObject* button, int textId) {
    if (auto* label = ViewParts::Part<engine::UILabel>(button, "Label"))
        label->SetText(Language::GetLanguage(textId));
}

void ActionButton::SetAnchor(engine::GameObject* button, engine::Transform* anchor) {
    if (button == nullptr) return;
    auto* follow = button->GetComponent<engine::UIFollowTarget>();
    // An existing follower is reused, so moving a button to another anchor does not add a second
    // one.
    if (follow == nullptr) follow = button->AddComponent<engine::UIFollowTarget>();
    follow->target = anchor;
    // Without a game camera the follower keeps the camera it had.
    if (engine::GameObject* cam = GlobalScripts::Instance().mGameCamera.get())
        follow->gameCamera = cam->GetComponent<engine::Camera>();
    // Needs the target and camera set above, and places the button now instead of at a later
    // update.
    follow->UpdatePosition();
}

void ActionButton::SetClick(engine::GameObject* button, std::function<void()> click) {
    if (button == nullptr) return;
    // A UIButton takes the click directly and the listener is left alone. Otherwise the listener's
    // handler, which receives the object, is wrapped; an empty click then does nothing.
    if (auto* b = button->GetComponent<engine::UIButton>()) {
        b->onClick = std::move(click);
        return;
    }
    engine::UIEventListener::Get(button)->onClick = [click = std::move(click)](engine::GameObject*) {
        if (click) click();
    };
}
