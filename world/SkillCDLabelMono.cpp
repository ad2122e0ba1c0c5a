/*
 * Takes the frame time off CDTime on each update and writes the whole seconds left to the label
 * that Start looked up. The countdown runs on even without a label, so IsInCD stays correct.
 */
#include "world/SkillCDLabelMono.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"
#include "world/CooldownText.h"

void SkillCDLabelMono::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<SkillCDLabelMono>("SkillCDLabelMono")
        .Field("CDTime", &SkillCDLabelMono::CDTime);
}

void SkillCDLabelMono::Start() {
    labelText = GetComponent<engine::UILabel>();
    if (!labelText) engine::Log::Error("SkillCDLabelMono   labelText=null ");
}

void SkillCDLabelMono::Update() {
    // The last step may end a little below 0: 0.01 left and a frame of 0.02 give -0.01, which
    // IsInCD reads as finished.
    if (CDTime > 0) CDTime -= engine::Time::deltaTime();
    // Without a label there is nothing to show; Start has logged it.
    if (!labelText) return;
    const int n = CooldownText::WholeSeconds(CDTime);
    labelText->SetText(n <= 0 ? std::string() : std::to_string(n));
}
