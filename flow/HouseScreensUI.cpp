#include "flow/HouseScreensUI.h"

#include "core/ProcessInstance.h"
#include "core/Seam.h"
#include "engine/core/Log.h"
#include "flow/LogicMainScene.h"
#include "screens/BuildChoiceUI.h"
#include "screens/HouseFuncUI.h"
#include "screens/SafeHouseDefenceUI.h"
#include "screens/MapUI.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/PanelManager.h"
#include "world/WorldScreens.h"

HouseScreensUI& HouseScreensUI::Instance() {
    return ProcessInstance<HouseScreensUI>::Get([] { return new HouseScreensUI(); });
}

engine::Transform* HouseScreensUI::GetActionParent() {
    return PanelManager::GetActionParent();
}

void HouseScreensUI::BuildChoiceUIOpen(int id) {
    BuildChoiceUI::Instance().Open(id);
}

void HouseScreensUI::HouseFuncUIOpen(int id) {
    HouseFuncUI::Instance().Open(id);
}

void HouseScreensUI::SafeHouseDefenceUIOpen() {
    SafeHouseDefenceUI::Instance().Open();
}

void HouseScreensUI::MessageBoxUIOpenMassageConfim(const std::string& text, std::function<void(bool)> back) {
    MessageBoxUI::Instance().OpenMassageConfim(text, std::move(back));
}

void HouseScreensUI::PopWordUIPop(const std::string& info, PopColor color) {
    Seam<WorldScreens>::Get().PopWordUIPop(info, color);
}

void HouseScreensUI::SetCarAniCamera() {
    LogicMainScene* step = LogicMainScene::MainScene();
    if (step == nullptr) {
        engine::Log::Error("HouseScreensUI.SetCarAniCamera: no main step");
        return;
    }
    step->SetCarAniCamera();
}

void HouseScreensUI::MapUIOpen(int mode) {
    MapUI::Instance().Open(mode);
}

void HouseScreensUI::MainUIUpdataTop() {
    MainUI::Instance().UpdataTop();
}
