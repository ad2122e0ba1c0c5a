#pragma once

#include <string>

#include "core/ProcessInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/UILogicBase.h"

// The toast layer: each Pop rises from the middle, grows and fades, and goes after 4 s.
class PopWordUI : public UILogicBase {
public:
    static PopWordUI& Instance() {
        return ProcessInstance<PopWordUI>::Get([] { return new PopWordUI(); });
    }

    // The toast template below the layer.
    static constexpr const char* kWordItem = "word_item";

    void Open();
    void Awake(UIBehaviourBase* uibase) override;
    void Destroy() override;
    void Pop(const std::string& info) { Pop(info, engine::Color::white()); }
    // Before the layer is built, only opens it: the text is dropped.
    void Pop(const std::string& info, engine::Color color);

    engine::Ref<engine::GameObject> itemObj;
};
