#pragma once

#include "ui/EUILogicType.h"

// Opening a screen whose panel is still up or closing builds a new panel: the old one is dropped
// at once (no input, gone at the end of the frame); its late destruction leaves the logic's
// handles to the new panel alone (UIBehaviourBase).
class FreshPanel {
public:
    // The screen's panel built anew; `caller` names the Open in logs.
    static void Create(EUILogicType type, const char* caller);
};
