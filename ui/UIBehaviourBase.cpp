/*
 * Ties a built panel to its screen's logic and to the resources it asked for. Awake finds the
 * logic by the object's name and hands it this component; the logic then binds widget events and
 * requests textures through it. Each request adds its name to resourceList_, which OnDestroy walks
 * to release them. Handlers and loads can outlive the panel, so most callbacks hold Refs and test
 * them before touching anything.
 */
#include "ui/UIBehaviourBase.h"

#include "core/DependResourceManager.h"
#include "core/ResourceManager.h"
#include "core/TimerManager.h"
#include "engine/core/Log.h"
#include "engine/render/ClosedScreens.h"
#include "engine/render/Material.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UITexture.h"
#include "ui/UILogicBase.h"
#include "ui/UILogicManager.h"

void UIBehaviourBase::Awake() {
    // The object's name is the registry key, so a panel whose object is named differently from its
    // screen finds no logic and stays unwired.
    if (UILogicBase* logic = UILogicManager::GetUILogic(gameObject()->name())) logic->Awake(this);
}

void UIBehaviourBase::Update() {
    if (UpdateAction) {
        auto action = UpdateAction;  // the hook may clear itself
        action();
    }
}

void UIBehaviourBase::OnDestroy() {
    const std::string name = gameObject()->name();
    engine::ClosedScreens::Notice();
    // The panel's own package is not in resourceList_ unless it was requested there; its name is
    // derived, so an object named StartGameUI releases StartGameUI_uipkg.
    DependResourceManager::Instance().ReleaseResource(name + "_uipkg");
    // The names are moved out first, so the member list is already empty while the releases run.
    auto names = std::move(resourceList_);
    resourceList_.clear();
    for (const auto& n : names) ResourceManager::Instance().ReleaseResource(n);
    // A newer panel of the screen may hold the logic already: this one's late going leaves it alone.
    UILogicBase* logic = UILogicManager::GetUILogic(name);
    // Logic with no panel bound is destroyed as well; only logic bound to a different panel is
    // skipped.
    if (logic != nullptr && (!logic->mono || logic->mono.get() == this)) logic->Destroy();
}

// A null object or an empty handler is ignored and leaves an earlier binding in place. The lambda
// lives on go's listener, not in this component, so it checks on every click that the panel still
// exists and is not closing.
void UIBehaviourBase::AddClick(engine::GameObject* go, VoidDelegate luafunc) {
    if (go == nullptr || !luafunc) return;
    engine::Ref<UIBehaviourBase> self(this);
    engine::Ref<engine::GameObject> bound(go);
    engine::UIEventListener::Get(go)->onClick = [self, bound, luafunc](engine::GameObject*) {
        if (!self || self->closing()) return;
        luafunc(bound.get());
    };
}

// The closing test applies to press and release alike: a press handled just before closing starts
// gets no matching release call, so a handler must not rely on pairs.
void UIBehaviourBase::AddPress(engine::GameObject* go, BoolDelegate luafunc) {
    if (go == nullptr || !luafunc) return;
    engine::Ref<UIBehaviourBase> self(this);
    engine::Ref<engine::GameObject> bound(go);
    engine::UIEventListener::Get(go)->onPress = [self, bound, luafunc](engine::GameObject*, bool s) {
        if (!self || self->closing()) return;
        luafunc(bound.get(), s);
    };
}

void UIBehaviourBase::AddHover(engine::GameObject* go, BoolDelegate luafunc) {
    if (go == nullptr || !luafunc) return;
    engine::Ref<UIBehaviourBase> self(this);
    engine::Ref<engine::GameObject> bound(go);
    engine::UIEventListener::Get(go)->onHover = [self, bound, luafunc](engine::GameObject*, bool s) {
        if (!self || self->closing()) return;
        luafunc(bound.get(), s);
    };
}

void UIBehaviourBase::AddDragOut(engine::GameObject* go, VoidDelegate luafunc) {
    if (go == nullptr || !luafunc) return;
    engine::Ref<UIBehaviourBase> self(this);
    engine::Ref<engine::GameObject> bound(go);
    engine::UIEventListener::Get(go)->onDragOut = [self, bound, luafunc](engine::GameObject*) {
        if (!self || self->closing()) return;
        luafunc(bound.get());
    };
}

void UIBehaviourBase::AddDragEnd(engine::GameObject* go, VoidDelegate luafunc) {
    if (go == nullptr || !luafunc) return;
    engine::Ref<UIBehaviourBase> self(this);
    engine::Ref<engine::GameObject> bound(go);
    engine::UIEventListener::Get(go)->onDragEnd = [self, bound, luafunc](engine::GameObject*) {
        if (!self || self->closing()) return;
        luafunc(bound.get());
    };
}

// Hooks onDragStart, so the handler runs when a drag begins and not for each movement during it.
void UIBehaviourBase::AddOnDrag(engine::GameObject* go, VoidDelegate luafunc) {
    if (go == nullptr || !luafunc) return;
    engine::Ref<UIBehaviourBase> self(this);
    engine::Ref<engine::GameObject> bound(go);
    engine::UIEventListener::Get(go)->onDragStart = [self, bound, luafunc](engine::GameObject*) {
        if (!self || self->closing()) return;
        luafunc(bound.get());
    };
}

// The name is recorded before the request, so a panel destroyed while the load is still running
// releases it too. Names containing "_uipkg" go through the dependency manager, others straight to
// the resource manager.
void UIBehaviourBase::LoadAsset(const std::string& name, ResourceLoadFinish loadfinish) {
    resourceList_.push_back(name);
    engine::Ref<UIBehaviourBase> self(this);
    if (name.find("_uipkg") != std::string::npos) {
        DependResourceManager::Instance().CreateResource(name, [name, loadfinish] {
            if (!loadfinish) return;
            auto asset = ResourceManager::Instance().GetResource(name);
            // A package counts as loaded only when it has a template. Otherwise the callback still
            // runs, with an empty value by which the caller can tell the failure.
            if (asset && asset->Template()) {
                loadfinish(asset);
            } else {
                loadfinish(std::any());
            }
        });
        return;
    }
    ResourceManager::Instance().CreateResource(name, [name, loadfinish, self](int, const std::any&) {
        // On this path the callback is dropped once the panel is gone, and the lookup result is
        // passed on unchecked.
        if (loadfinish && self) loadfinish(ResourceManager::Instance().GetResource(name));
    });
}

void UIBehaviourBase::BehaviourInvoke(std::function<void()> action, float time) {
    if (!action) return;
    TimerManager::Instance().ScheduleOnce(time, std::move(action));
}

void UIBehaviourBase::SetUITexture(engine::UITexture* tex, const std::string& resource) {
    SetUITextureNow(tex, resource);
}

void UIBehaviourBase::SetUITextureNow(engine::UITexture* tex, const std::string& resource) {
    LoadTexture(tex, resource, false);
}

void UIBehaviourBase::SetUITexturePerfect(engine::UITexture* tex, const std::string& resource) {
    LoadTexture(tex, resource, true);
}

// Shared by the three texture setters; `perfect` also resizes the widget to the picture's own size
// after loading. An empty resource name blanks the widget and requests nothing.
void UIBehaviourBase::LoadTexture(engine::UITexture* tex, const std::string& resource, bool perfect) {
    if (tex == nullptr) {
        engine::Log::Warning("UIBehaviourBase SetUITexture: the texture widget is missing");
        return;
    }
    if (resource.empty()) {
        tex->ClearTexture();
        tex->texture.clear();
        return;
    }
    const std::string& shown = tex->texture;
    // The widget holds a path while the caller gives a bare name, so only the last segment is
    // compared: "icons/axe" matches "axe" and nothing is reloaded. Without a slash rfind returns
    // npos, npos + 1 wraps to 0 and the whole text is compared.
    if (!shown.empty() && shown.substr(shown.rfind('/') + 1) == resource) return;
    resourceList_.push_back(resource);
    // Cleared before the request, so the old picture does not linger during the load; if no asset
    // arrives the widget stays blank.
    tex->ClearTexture();
    tex->texture.clear();
    engine::Ref<engine::UITexture> widget(tex);
    ResourceManager::Instance().CreateResource(resource, [widget, resource, perfect](int, const std::any&) {
        engine::UITexture* target = widget.get();
        if (target == nullptr) return;  // the panel went before the texture came
        auto asset = ResourceManager::Instance().GetResource(resource);
        if (asset == nullptr) return;
        target->texture = asset->path;
        if (perfect) target->MakePixelPerfect();
    });
}

void UIBehaviourBase::SetRenderMainTexture(engine::GameObject* obj, const std::string& resource) {
    resourceList_.push_back(resource);
    // Unlike LoadTexture, this leaves the old texture on the material until the new one has
    // arrived.
    engine::Ref<engine::GameObject> target(obj);
    ResourceManager::Instance().CreateResource(resource, [target, resource](int, const std::any&) {
        engine::GameObject* go = target.get();
        if (go == nullptr) return;  // the object went before the texture came
        auto asset = ResourceManager::Instance().GetResource(resource);
        if (asset == nullptr) return;
        auto* material = go->GetComponent<engine::Material>();
        if (material == nullptr) {
            engine::Log::Error("UIBehaviourBase.SetRenderMainTexture: " + go->name() + " has no material");
            return;
        }
        material->mainTexture = asset->path;
    });
}

void UIBehaviourBase::SetButtonID(engine::GameObject* btnobj, int id) {
    if (btnobj == nullptr) return;
    if (auto* button = btnobj->GetComponent<engine::UIButton>()) button->dataId = id;
}

int UIBehaviourBase::GetButtonID(engine::GameObject* btnobj) {
    if (btnobj == nullptr) return -1;
    auto* button = btnobj->GetComponent<engine::UIButton>();
    return button != nullptr ? button->dataId : -1;
}
