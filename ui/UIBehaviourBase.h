#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/ResourceData.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/UIInputGate.h"

namespace engine {
class UITexture;
}

// A click on a scene object, and a press with its state.
using VoidDelegate = std::function<void(engine::GameObject* go)>;
using BoolDelegate = std::function<void(engine::GameObject* go, bool state)>;

// The component on the root of every built panel. It hands the panel to the
// screen's logic object, runs its per-frame hook, binds widget events, and
// releases what the panel loaded when it goes.
class UIBehaviourBase : public engine::MonoBehaviour, public engine::UIInputGate {
public:
    std::function<void()> UpdateAction;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // One handler per event and object: binding again replaces it. Handlers get
    // the bound object, and are not called while the panel is closing.
    void AddClick(engine::GameObject* go, VoidDelegate luafunc);
    void AddPress(engine::GameObject* go, BoolDelegate luafunc);
    void AddHover(engine::GameObject* go, BoolDelegate luafunc);
    void AddDragOut(engine::GameObject* go, VoidDelegate luafunc);
    void AddDragEnd(engine::GameObject* go, VoidDelegate luafunc);
    void AddOnDrag(engine::GameObject* go, VoidDelegate luafunc);

    // Textures for the panel's widgets; the names are released with the panel.
    void SetUITexture(engine::UITexture* tex, const std::string& resource);
    void SetUITextureNow(engine::UITexture* tex, const std::string& resource);
    void SetUITexturePerfect(engine::UITexture* tex, const std::string& resource);
    // The resource becomes the main texture of obj's material once it has loaded.
    void SetRenderMainTexture(engine::GameObject* obj, const std::string& resource);
    // The button's data id, or -1 for an object without a button.
    static void SetButtonID(engine::GameObject* btnobj, int id);
    static int GetButtonID(engine::GameObject* btnobj);

    // Requests a resource for the panel; the name is released with the panel.
    void LoadAsset(const std::string& name, ResourceLoadFinish loadfinish);
    // Runs action once after `time` seconds (a timer, not tied to the panel).
    void BehaviourInvoke(std::function<void()> action, float time);

    // Set while the close tween runs: the panel takes no input.
    bool closing() const { return closing_; }
    void SetClosing(bool closing) { closing_ = closing; }
    bool takesInput() const override { return !closing_; }
    const std::vector<std::string>& resourceList() const { return resourceList_; }

private:
    void LoadTexture(engine::UITexture* tex, const std::string& resource, bool perfect);

    std::vector<std::string> resourceList_;
    bool closing_ = false;
};
