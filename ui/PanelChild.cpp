#include "ui/PanelChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"

void PanelChild::Missing(const std::string& what) const {
    engine::Log::Error(std::string(screen_) + "." + caller_ + ": " + what);
}

engine::GameObject* PanelChild::Find(const std::string& path) const {
    engine::Transform* child = panel_ != nullptr ? panel_->Find(path) : nullptr;
    if (child == nullptr) {
        Missing(panel_ == nullptr ? "no panel" : "no " + path);
        return nullptr;
    }
    return child->gameObject();
}

void PanelChild::SetActive(const std::string& path, bool active) const {
    if (engine::GameObject* go = Find(path)) go->SetActive(active);
}

void PanelChild::SetText(const std::string& path, const std::string& text) const {
    engine::GameObject* go = Find(path);
    if (go == nullptr) return;
    auto* label = go->GetComponent<engine::UILabel>();
    if (label == nullptr) {
        Missing("no label at " + path);
        return;
    }
    label->SetText(text);
}
