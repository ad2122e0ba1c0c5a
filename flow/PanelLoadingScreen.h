#pragma once

#include "core/LoadingScreen.h"

// The loading panel through the panel manager.
class PanelLoadingScreen : public LoadingScreen {
public:
    static PanelLoadingScreen& Instance();

    void Open() override;
};
