/*
 * Answers requests from the shelter's room and garage views by passing them to the panel manager,
 * the message box, the map screen, the installed WorldScreens or the main step. Targets are
 * fetched on each call and not cached.
 */
#include "flow/HouseScreensUI.h"

#include "core/ProcessInstance.h"
#include "core/Seam.h"
#include "engine/core/Log.h"
#include "flow/LogicMainScene.h"
#include "screens/MapUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/PanelManager.h"
#include "world/WorldScreens.h"

HouseScreensUI& HouseScreensUI::Instance() {
    return ProcessInstance<HouseScreensUI>::Get([] { return new HouseScreensUI(); });
}

engine::Transform* HouseScreensUI::GetActionParent() {
    return PanelManager::GetActionParent();
}

void HouseScreensUI::MessageBoxUIOpenMassageConfim(const std::string& text, std::function<void(bool)> back) {
    MessageBoxUI::Instance().OpenMassageConfim(text, std::move(back));
}

void HouseScreensUI::PopWordUIPop(const std::string& info, PopColor color) {
    Seam<WorldScreens>::Get().PopWordUIPop(info, color);
}

void HouseScreensUI::SetCarAniCamera() {
    // The result is null when GameManager holds no main step; the request is then logged and
    // dropped.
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
