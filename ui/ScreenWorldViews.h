#pragma once

#include "world/WorldViews.h"

// The world's calls into the screens, for the screens that exist; the rest keep the logging default.
class ScreenWorldViews : public WorldViews {
public:
    static ScreenWorldViews& Instance();

    void PopWordUIPop(const std::string& info, PopColor color) override;
};
