#pragma once

#include "scene/HouseScreens.h"

// The screens the shelter's room and garage views open, as far as they are built; the others log
// an error naming themselves.
class HouseScreensUI : public HouseScreens {
public:
    static HouseScreensUI& Instance();

    engine::Transform* GetActionParent() override;
    void MessageBoxUIOpenMassageConfim(const std::string& text, std::function<void(bool)> back) override;
    void PopWordUIPop(const std::string& info, PopColor color) override;
    void SetCarAniCamera() override;
    void MapUIOpen(int mode) override;
};
