#pragma once

#include <any>
#include <vector>

#include "ui/EUILogicType.h"

// Opens a screen by its type through the screen registry, for screens the caller does not include
// (MapUI.Open(1) is Open(EUILogicType::MapUI, {1})). A screen not built yet logs an error naming itself.
class ScreenOpener {
public:
    static void Open(EUILogicType type, const std::vector<std::any>& args = {});
};
