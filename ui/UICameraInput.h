#pragma once

// What the widget toolkit reports about the pointer to the scene's tap picking.
class UICameraInput {
public:
    // A widget other than the UI root "UIRoot_uipkg" is selected.
    static bool IsWidgetSelected();
};
