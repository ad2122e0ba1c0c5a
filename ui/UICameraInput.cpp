/*
 * Reads the UI camera's selection; having nothing selected counts as no widget.
 */
#include "ui/UICameraInput.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UICamera.h"

bool UICameraInput::IsWidgetSelected() {
    engine::GameObject* selected = engine::UICamera::selectedObject();
    return selected != nullptr && selected->name() != "UIRoot_uipkg";
}
