#pragma once

#include <functional>
#include <string>

#include "world/WorldScreens.h"

namespace engine {
class Transform;
}

// What the shelter's room and garage views ask of the screens. The flow layer installs the
// implementation at start-up; until then each call logs an error naming itself.
class HouseScreens {
public:
    virtual ~HouseScreens() = default;

    static HouseScreens& Get();
    // nullptr goes back to the logging default.
    static void Set(HouseScreens* screens);

    // PanelManager.GetActionParent(): the world-button layer, or nullptr.
    virtual engine::Transform* GetActionParent();
    // BuildChoiceUI.Open(id)
    virtual void BuildChoiceUIOpen(int id);
    // HouseFuncUI.Open(id)
    virtual void HouseFuncUIOpen(int id);
    // SafeHouseDefenceUI.Open()
    virtual void SafeHouseDefenceUIOpen();
    // MessageBoxUI.OpenMassageConfim(text, back)
    virtual void MessageBoxUIOpenMassageConfim(const std::string& text, std::function<void(bool)> back);
    // PopWordUI.Pop(info, color)
    virtual void PopWordUIPop(const std::string& info, PopColor color);
    // MapUI.Open(mode)
    virtual void MapUIOpen(int mode);
    // MainUI.UpdataTop()
    virtual void MainUIUpdataTop();
    // LogicMainScene.SetCarAniCamera()
    virtual void SetCarAniCamera();
};
