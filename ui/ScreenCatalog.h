#pragma once

#include <string_view>
#include <vector>

#include "ui/EUILogicType.h"

class UILogicBase;

// Where a screen's panel is built.
enum class EPanelKind {
    // Under "UIRoot_uipkg/Camera/UIParent", built active.
    Screen,
    // Under "UIRoot_uipkg/Camera/UITips", built inactive.
    Tip,
    // A root object of its own (a camera that renders into a texture).
    CameraRender,
};

// What the screen's code needs at a widget path of its layout.
enum class EWidgetNeed { Object, Label, HitArea };

struct ScreenWidget {
    const char* path;
    EWidgetNeed need;
};

// One screen: everything the registry, the panel manager and the layout check know of it.
struct ScreenRow {
    EUILogicType type;
    // The panel's root object name; with "_uipkg" the layout resource.
    const char* panel;
    EPanelKind kind;
    // Opens with the open scale tween and closes with the close tween.
    bool scaleTween;
    // Closing hides the panel instead of destroying it.
    bool hideOnClose;
    // The screen's logic object; nullptr while the screen is not built.
    UILogicBase& (*logic)();
    // The paths the screen looks up below its panel.
    std::vector<ScreenWidget> widgets;
};

// The game's screens, one row each, in EUILogicType order (Max has no row).
class ScreenCatalog {
public:
    static const std::vector<ScreenRow>& Rows();
    // nullptr for Max and values outside the enumeration.
    static const ScreenRow* Find(EUILogicType type);
    // nullptr for a name that is no screen's panel.
    static const ScreenRow* Find(std::string_view panel);
    // The screens in the order the registry makes their logic objects.
    static std::vector<EUILogicType> RegistryOrder();
};
