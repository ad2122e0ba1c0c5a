#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class UIBehaviourBase;

// The logic half of a screen: one object per screen for the whole process.
// Its panel references read as absent once the panel has been destroyed.
class UILogicBase {
public:
    UILogicBase() = default;
    virtual ~UILogicBase() = default;

    // Binds the logic object to a freshly built panel.
    virtual void Awake(UIBehaviourBase* uibase);
    // The panel has been destroyed.
    virtual void Destroy();
    // Stops the panel's per-frame hook and closes the panel.
    virtual void CloseUI();
    // The screen's own Open with its arguments, for callers that reach the screen by its type
    // (ScreenOpener); a screen that has none logs an error naming itself.
    virtual void OpenWith(const std::vector<std::any>& args);

    std::string UIName;
    engine::Ref<UIBehaviourBase> mono;
    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<engine::Transform> transform;
};
