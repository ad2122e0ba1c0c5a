#pragma once

#include "ui/EUILogicType.h"

class UILogicBase;

// A screen opened while its panel still stands (shown, hidden or closing) gets a new panel: the old
// one takes no more input, goes at the end of the frame, and its going leaves the logic bound to
// its successor.
class FreshPanel {
public:
    // Drops the panel the logic is bound to, if any, and asks for a new one.
    static void Open(UILogicBase& logic, EUILogicType type);
    // Whether a Destroy reaching the logic is for the panel it is bound to (false when an Open has
    // already bound it to a newer panel).
    static bool IsCurrent(const UILogicBase& logic);
};
