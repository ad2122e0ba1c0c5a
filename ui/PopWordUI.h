#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/UILogicBase.h"

// The toast layer: each Pop rises from the middle, grows and fades, and goes after 4 s.
class PopWordUI : public UILogicBase {
public:
    static PopWordUI& Instance() {
        static PopWordUI* instance = new PopWordUI();
        return *instance;
    }

    void Open();
    void Awake(UIBehaviourBase* uibase) override;
    void Destroy() override;
    void Pop(const std::string& info) { Pop(info, engine::Color::white()); }
    // Before the layer is built, only opens it: the text is dropped.
    void Pop(const std::string& info, engine::Color color);

    engine::Ref<engine::GameObject> itemObj;
};
