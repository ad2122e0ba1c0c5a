#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "ui/EUILogicType.h"

// Slide effect of a panel.
enum class EUIMoveType {
    UIMoveType_none = 0,
    UIMoveType_left = 1,
    UIMoveType_right = 2,
    UIMoveType_down = 3
};

// The window manager, a component on the root object "AppMain": builds panels
// from the screens' layouts, shows, hides and removes them, and plays the open
// and close scale tweens of the screens that have them.
class PanelManager : public engine::MonoBehaviour {
public:
    // The component on "AppMain", added on first use; nullptr (logged) without "AppMain".
    static PanelManager* Instance();

    engine::Transform* Parent();
    static engine::Transform* GetActionParent();

    void CreatePanel(EUILogicType uitype);
    // Builds the screen's panel afresh: one that is shown, closing or hidden is dropped first.
    void CreatePanelAnew(EUILogicType uitype);
    void CreatePanel(const std::string& name, std::function<void()> func = nullptr);
    // A panel still closing is dropped and built anew, so the screen shows what this open asked for.
    void CreatePanel(const std::string& name, std::function<void()> func, engine::GameObject* lastobj,
                     int effecttype);
    void CreateTipPanel(EUILogicType type, std::function<void()> func);
    void CreateTipPanel(const std::string& name, std::function<void()> func);
    void CreateCameraRender(const std::string& name, std::function<void()> func);

    void ClosePanel(EUILogicType uitype);
    void ClosePanel(const std::string& name);
    void ForceCLosePanel(const std::string& name);
    // Removes the panel at once, closing or not: it takes no input and a later CreatePanel builds
    // a new one (its pending close is cancelled, so it cannot take the new panel with it).
    void DropPanel(const std::string& name);
    void HidePanel(const std::string& name);
    void ShowPanel(const std::string& name);
    void CloseAllPanel();
    void CloseAllPanelNotLoading();
    void CloseOther(const std::string& name);
    bool GetPanelState(const std::string& panelName);

    void SetEffect(engine::TweenPosition* tw, int effecttype, bool bnew, engine::GameObject* obj);

    const std::vector<std::string>& openList() const { return openListPanel; }
    static const std::vector<std::string>& EffectList();
    // Whether a delayed destroy is pending for the panel.
    bool IsClosing(const std::string& name) const;

private:
    engine::Transform* ChildOfParent(const std::string& name);
    void StartCreatePanel(const std::string& name, engine::GameObject* tmpl,
                          const std::function<void()>& func, int effecttype);
    // Stops the panel's pending delayed destroy.
    void CancelClose(const std::string& name);
    engine::Routine DelayDestroy(std::string name, float seconds);
    void RemoveOpenEntry(const std::string& name);

    static inline engine::Ref<PanelManager> _instance;
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::TweenScale> normalUIScaleOpen;
    engine::Ref<engine::TweenScale> normalUIScaleClose;
    engine::Ref<engine::TweenPosition> normalTweenPosition;
    std::vector<std::string> openListPanel;
    std::map<std::string, engine::RoutineHandle> closing_;
};
