#include "ui/PanelManager.h"

#include <algorithm>
#include <exception>

#include "core/DependResourceManager.h"
#include "core/GlobalScripts.h"
#include "core/ResourceManager.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ClosedScreens.h"
#include "ui/ScreenCatalog.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicManager.h"
#include "ui/UIScaleSizeForPad.h"

namespace {

constexpr const char* kUIParent = "UIRoot_uipkg/Camera/UIParent";
constexpr const char* kUITips = "UIRoot_uipkg/Camera/UITips";
constexpr const char* kEffect = "UIRoot_uipkg/Camera/normalUIEffect";
constexpr const char* kAction = "UIRoot_uipkg/Camera/action";

engine::GameObject* TemplateOf(const std::string& resource) {
    auto asset = ResourceManager::Instance().GetResource(resource);
    return asset ? asset->Template() : nullptr;
}

// A copy of a layout under `parent`, named and placed as a panel, with its panel component.
engine::GameObject* BuildPanel(const engine::GameObject& tmpl, engine::Transform* parent,
                               const std::string& name, bool activate) {
    engine::GameObject* panel = engine::Instantiate(tmpl, parent, false);
    if (activate) panel->SetActive(true);
    panel->SetName(name);
    panel->SetLayer(engine::LayerMask::NameToLayer("UI"));
    panel->transform()->SetLocalScale({1, 1, 1});
    panel->transform()->SetLocalPosition({0, 0, 0});
    panel->AddComponent<UIBehaviourBase>();
    return panel;
}

void CopyTiming(engine::UITweener* to, const engine::UITweener* from) {
    to->duration = from->duration;
    to->animationCurve = from->animationCurve;
}

}  // namespace

PanelManager* PanelManager::Instance() {
    if (PanelManager* existing = _instance.get()) return existing;
    engine::GameObject* root = engine::GameObject::Find("AppMain");
    if (root == nullptr) {
        engine::Log::Error("PanelManager needs the root object AppMain");
        return nullptr;
    }
    PanelManager* manager = root->GetComponent<PanelManager>();
    if (manager == nullptr) manager = root->AddComponent<PanelManager>();
    _instance = manager;
    return manager;
}

const std::vector<std::string>& PanelManager::EffectList() {
    static const std::vector<std::string>* list = [] {
        auto* names = new std::vector<std::string>();
        for (const ScreenRow& row : ScreenCatalog::Rows())
            if (row.scaleTween) names->push_back(row.panel);
        return names;
    }();
    return *list;
}

engine::Transform* PanelManager::Parent() {
    if (engine::Transform* p = parent.get()) return p;
    engine::GameObject* found = engine::GameObject::Find(kUIParent);
    if (found == nullptr) return nullptr;
    parent = found->transform();
    // Panels that come with the scene are never used.
    for (int i = found->transform()->childCount() - 1; i >= 0; --i) {
        engine::Destroy(found->transform()->GetChild(i)->gameObject());
    }
    normalUIScaleOpen.reset();
    normalUIScaleClose.reset();
    normalTweenPosition.reset();
    if (engine::GameObject* effect = engine::GameObject::Find(kEffect)) {
        for (engine::TweenScale* tween : effect->GetComponents<engine::TweenScale>()) {
            if (tween->tweenGroup == 0) normalUIScaleOpen = tween;
            if (tween->tweenGroup == 1) normalUIScaleClose = tween;
        }
        normalTweenPosition = effect->GetComponent<engine::TweenPosition>();
    }
    if (!normalTweenPosition) engine::Log::Error("PanelManager normalTweenPosition ==null ");
    if (!normalUIScaleOpen) engine::Log::Error("PanelManager normalUIScale ==null ");
    return found->transform();
}

engine::Transform* PanelManager::GetActionParent() {
    engine::GameObject* action = engine::GameObject::Find(kAction);
    return action ? action->transform() : nullptr;
}

engine::Transform* PanelManager::ChildOfParent(const std::string& name) {
    engine::Transform* p = Parent();
    if (p == nullptr) return nullptr;
    for (engine::Transform* child : p->children()) {
        if (child->gameObject()->name() == name && !child->gameObject()->pendingDestroy()) return child;
    }
    return nullptr;
}

void PanelManager::CreatePanel(EUILogicType uitype) {
    const ScreenRow* row = ScreenCatalog::Find(uitype);
    if (row == nullptr) {
        engine::Log::Error("PanelManager CreatePanel: no screen " + UILogicManager::GetUIName(uitype));
        return;
    }
    // A screen not built yet is still asked for: its layout, if any, is shown without a logic object.
    if (!UILogicManager::Has(row->panel))
        engine::Log::Error(std::string("PanelManager CreatePanel: screen ") + row->panel + " is not built");
    CreatePanel(row->panel, nullptr, nullptr, 0);
}

void PanelManager::CreatePanelAnew(EUILogicType uitype) {
    DropPanel(UILogicManager::GetUIName(uitype));
    CreatePanel(uitype);
}

void PanelManager::CreatePanel(const std::string& name, std::function<void()> func) {
    CreatePanel(name, std::move(func), nullptr, 0);
}

void PanelManager::CreatePanel(const std::string& name, std::function<void()> func,
                               engine::GameObject* lastobj, int effecttype) {
    // A panel on its way out is not brought back as it was: it goes, and the screen is built
    // afresh with what this open asked for.
    if (IsClosing(name)) DropPanel(name);
    if (engine::Transform* existing = ChildOfParent(name)) {
        try {
            existing->gameObject()->SetActive(true);
            if (func) func();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("PanelManager CreatePanel ") + name + " " + e.what());
        }
        return;
    }
    openListPanel.push_back(name);
    engine::Ref<PanelManager> self(this);
    DependResourceManager::Instance().CreateResource(name + "_uipkg", [self, name, func, effecttype] {
        if (!self) return;
        engine::GameObject* tmpl = TemplateOf(name + "_uipkg");
        if (tmpl == nullptr) return;
        self->StartCreatePanel(name, tmpl, func, effecttype);
    });
    if (lastobj != nullptr && effecttype > 0 && normalTweenPosition) {
        auto* tween = lastobj->AddComponent<engine::TweenPosition>();
        CopyTiming(tween, normalTweenPosition.get());
        SetEffect(tween, effecttype, false, lastobj);
        engine::Ref<engine::GameObject> last(lastobj);
        tween->SetOnFinished([last] {
            if (last) engine::Destroy(last.get());
        });
        tween->PlayForward();
    }
}

void PanelManager::StartCreatePanel(const std::string& name, engine::GameObject* tmpl,
                                    const std::function<void()>& func, int effecttype) {
    if (engine::Transform* existing = ChildOfParent(name)) {
        existing->gameObject()->SetActive(true);
        return;
    }
    engine::Transform* p = Parent();
    engine::GameObject* panel = BuildPanel(*tmpl, p, name, true);
    if (auto* pad = panel->GetComponent<UIScaleSizeForPad>()) {
        if (UIScaleSizeForPad::IsPadScreen(GlobalScripts::GetScreenScale())) {
            const float k = pad->PadScaleSize;
            panel->transform()->SetLocalScale({k, k, k});
        }
    }
    if (func) func();
    const auto& effects = EffectList();
    if (std::find(effects.begin(), effects.end(), name) != effects.end() && normalUIScaleOpen) {
        auto* tween = panel->AddComponent<engine::TweenScale>();
        tween->from = normalUIScaleOpen->from;
        tween->to = {1, 1, 1};
        CopyTiming(tween, normalUIScaleOpen.get());
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    if (effecttype > 0 && normalTweenPosition) {
        auto* tween = panel->AddComponent<engine::TweenPosition>();
        SetEffect(tween, effecttype, true, panel);
        CopyTiming(tween, normalTweenPosition.get());
        tween->PlayForward();
    }
    auto entry = std::find(openListPanel.begin(), openListPanel.end(), name);
    if (entry != openListPanel.end()) {
        openListPanel.erase(entry);
    } else {
        panel->SetActive(false);  // closed while its layout was loading
    }
}

void PanelManager::CreateTipPanel(EUILogicType type, std::function<void()> func) {
    CreateTipPanel(UILogicManager::GetUIName(type), std::move(func));
}

void PanelManager::CreateTipPanel(const std::string& name, std::function<void()> func) {
    engine::GameObject* tips = engine::GameObject::Find(kUITips);
    if (tips != nullptr && tips->transform()->Find(name) != nullptr) {
        if (func) func();
        return;
    }
    DependResourceManager::Instance().CreateResource(name + "_uipkg", [name, func] {
        engine::GameObject* tmpl = TemplateOf(name + "_uipkg");
        if (tmpl == nullptr) return;
        engine::GameObject* layer = engine::GameObject::Find(kUITips);
        if (layer == nullptr) return;
        if (engine::Transform* existing = layer->transform()->Find(name)) {
            existing->gameObject()->SetActive(true);
            return;
        }
        BuildPanel(*tmpl, layer->transform(), name, false);
        if (func) func();
    });
}

void PanelManager::CreateCameraRender(const std::string& name, std::function<void()> func) {
    if (engine::GameObject* found = engine::GameObject::Find(name)) {
        found->SetActive(true);
        if (func) func();
        return;
    }
    DependResourceManager::Instance().CreateResource(name + "_uipkg", [name, func] {
        engine::GameObject* tmpl = TemplateOf(name + "_uipkg");
        if (tmpl == nullptr || engine::GameObject::Find(name) != nullptr) return;
        engine::GameObject* render = engine::Instantiate(*tmpl, nullptr, false);
        render->SetName(name);
        render->transform()->SetLocalScale({1, 1, 1});
        render->AddComponent<UIBehaviourBase>();
        if (func) func();
    });
}

void PanelManager::RemoveOpenEntry(const std::string& name) {
    auto entry = std::find(openListPanel.begin(), openListPanel.end(), name);
    if (entry != openListPanel.end()) openListPanel.erase(entry);
}

void PanelManager::ClosePanel(EUILogicType uitype) {
    ClosePanel(UILogicManager::GetUIName(uitype));
}

void PanelManager::ClosePanel(const std::string& name) {
    if (name.empty()) return;
    engine::Transform* child = ChildOfParent(name);
    RemoveOpenEntry(name);
    if (child == nullptr) return;
    engine::GameObject* panel = child->gameObject();
    const auto& effects = EffectList();
    bool tweened = std::find(effects.begin(), effects.end(), name) != effects.end();
    if (tweened && normalUIScaleClose) {
        if (IsClosing(name)) return;  // already on its way out
        auto* tween = panel->GetComponent<engine::TweenScale>();
        if (tween == nullptr) tween = panel->AddComponent<engine::TweenScale>();
        tween->from = {1, 1, 1};
        tween->to = normalUIScaleClose->to;
        CopyTiming(tween, normalUIScaleClose.get());
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
        if (auto* behaviour = panel->GetComponent<UIBehaviourBase>()) behaviour->SetClosing(true);
        closing_[name] = StartCoroutine(DelayDestroy(name, tween->duration));
        if (engine::Transform* bg = child->Find("bg")) bg->gameObject()->SetActive(false);
        return;
    }
    const ScreenRow* row = ScreenCatalog::Find(name);
    if (row != nullptr && row->hideOnClose) {
        panel->SetActive(false);
        engine::ClosedScreens::Notice();
        return;
    }
    // Gone at the end of the frame; no input reaches it before.
    if (auto* behaviour = panel->GetComponent<UIBehaviourBase>()) behaviour->SetClosing(true);
    engine::Destroy(panel);
}

bool PanelManager::IsClosing(const std::string& name) const {
    auto it = closing_.find(name);
    return it != closing_.end() && it->second.isRunning();
}

void PanelManager::CancelClose(const std::string& name) {
    auto it = closing_.find(name);
    if (it == closing_.end()) return;
    if (it->second.isRunning()) StopCoroutine(it->second);
    closing_.erase(it);
}

engine::Routine PanelManager::DelayDestroy(std::string name, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    closing_.erase(name);
    if (engine::Transform* child = ChildOfParent(name)) engine::Destroy(child->gameObject());
}

void PanelManager::ForceCLosePanel(const std::string& name) {
    RemoveOpenEntry(name);
    engine::Transform* child = ChildOfParent(name);
    if (child == nullptr) return;
    // A close tween on its way would later take a new panel of that name.
    CancelClose(name);
    engine::Destroy(child->gameObject());
}

void PanelManager::DropPanel(const std::string& name) {
    engine::Transform* child = ChildOfParent(name);
    ForceCLosePanel(name);
    // Gone at the end of the frame; until then it takes no input.
    if (child == nullptr) return;
    if (auto* behaviour = child->gameObject()->GetComponent<UIBehaviourBase>()) {
        behaviour->SetClosing(true);
        behaviour->UpdateAction = nullptr;
    }
}

void PanelManager::HidePanel(const std::string& name) {
    if (engine::Transform* child = ChildOfParent(name)) {
        child->gameObject()->SetActive(false);
        engine::ClosedScreens::Notice();
    }
    RemoveOpenEntry(name);
}

void PanelManager::ShowPanel(const std::string& name) {
    if (engine::Transform* child = ChildOfParent(name)) child->gameObject()->SetActive(true);
}

void PanelManager::CloseAllPanel() {
    openListPanel.clear();
    engine::Transform* p = Parent();
    if (p == nullptr) return;
    for (int i = p->childCount() - 1; i >= 0; --i) engine::Destroy(p->GetChild(i)->gameObject());
}

void PanelManager::CloseAllPanelNotLoading() {
    engine::Transform* p = Parent();
    if (p != nullptr) {
        for (int i = p->childCount() - 1; i >= 0; --i) {
            if (p->GetChild(i)->gameObject()->name() != "LoadingUI") {
                engine::Destroy(p->GetChild(i)->gameObject());
            }
        }
    }
    bool hadLoading =
        std::find(openListPanel.begin(), openListPanel.end(), "LoadingUI") != openListPanel.end();
    openListPanel.clear();
    if (hadLoading) openListPanel.push_back("LoadingUI");
}

void PanelManager::CloseOther(const std::string& name) {
    if (engine::GameObject* found = engine::GameObject::Find(name)) engine::Destroy(found);
}

bool PanelManager::GetPanelState(const std::string& panelName) {
    engine::Transform* child = ChildOfParent(panelName);
    return child != nullptr && child->gameObject()->activeSelf();
}

void PanelManager::SetEffect(engine::TweenPosition* tw, int effecttype, bool bnew, engine::GameObject* obj) {
    if (tw == nullptr) return;
    engine::Vector2 screen = GlobalScripts::ScreenSize();
    float w = screen.x;
    float h = screen.y;
    engine::Vector3 start = obj != nullptr ? obj->transform()->localPosition() : engine::Vector3{};
    switch (static_cast<EUIMoveType>(effecttype)) {
        case EUIMoveType::UIMoveType_left:
            tw->from = bnew ? engine::Vector3{w, 0, 0} : start;
            tw->to = bnew ? engine::Vector3{0, 0, 0} : engine::Vector3{-w, 0, 0};
            break;
        case EUIMoveType::UIMoveType_right:
            tw->from = bnew ? engine::Vector3{-w, 0, 0} : start;
            tw->to = bnew ? engine::Vector3{0, 0, 0} : engine::Vector3{w, 0, 0};
            break;
        case EUIMoveType::UIMoveType_down:
            tw->from = bnew ? engine::Vector3{0, h, 0} : start;
            tw->to = bnew ? engine::Vector3{0, 0, 0} : engine::Vector3{0, -h, 0};
            if (normalTweenPosition) tw->duration = normalTweenPosition->duration + 0.2f;
            break;
        default:
            break;
    }
}
