/*
 * Passes the world's calls on to the screens' logic objects, translating the world's colour names
 * into engine colours on the way.
 */
#include "ui/WorldScreensUI.h"

#include "core/ProcessInstance.h"
#include "engine/core/Math.h"
#include "ui/GameOverUI.h"
#include "ui/MainUI.h"
#include "ui/PopWordUI.h"

WorldScreensUI& WorldScreensUI::Instance() {
    return ProcessInstance<WorldScreensUI>::Get([] { return new WorldScreensUI(); });
}

void WorldScreensUI::PopWordUIPop(const std::string& info, PopColor color) {
    // White stands for any value other than Red and Green.
    engine::Color c = engine::Color::white();
    if (color == PopColor::Red) c = engine::Color::red();
    if (color == PopColor::Green) c = engine::Color::green();
    PopWordUI::Instance().Pop(info, c);
}

void WorldScreensUI::MainUISetShowNewHouse() {
    // Only raises a flag on the main screen's logic; nothing is opened here.
    MainUI::Instance().bShowNewHouse = true;
}

void WorldScreensUI::GameOverUIOpen() {
    GameOverUI::Instance().Open();
}
