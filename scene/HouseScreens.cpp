/*
 * Passes the room views' requests to the installed screens. Get returns the object given to Set
 * or, without one, a default whose calls log an error and do nothing else.
 */
#include "scene/HouseScreens.h"

#include "engine/core/Log.h"

namespace {

// A static inside a function is ready at its first use, whatever order the program's other statics
// start in.
HouseScreens*& Current() {
    static HouseScreens* current = nullptr;
    return current;
}

void NotInstalled(const std::string& call) {
    engine::Log::Error("HouseScreens." + call + ": no screens installed");
}

}  // namespace

HouseScreens& HouseScreens::Get() {
    static HouseScreens fallback;
    HouseScreens* s = Current();
    return s ? *s : fallback;
}

// Only the pointer is kept, so the caller must keep the object alive until it is replaced.
void HouseScreens::Set(HouseScreens* screens) {
    Current() = screens;
}

engine::Transform* HouseScreens::GetActionParent() {
    NotInstalled("GetActionParent");
    return nullptr;
}
void HouseScreens::BuildChoiceUIOpen(int id) {
    NotInstalled("BuildChoiceUIOpen " + std::to_string(id));
}
void HouseScreens::HouseFuncUIOpen(int id) {
    NotInstalled("HouseFuncUIOpen " + std::to_string(id));
}
void HouseScreens::SafeHouseDefenceUIOpen() {
    NotInstalled("SafeHouseDefenceUIOpen");
}
// The callback is never called here, so an unanswered question counts as no.
void HouseScreens::MessageBoxUIOpenMassageConfim(const std::string& text, std::function<void(bool)>) {
    NotInstalled("MessageBoxUIOpenMassageConfim " + text);
}
void HouseScreens::PopWordUIPop(const std::string& info, PopColor) {
    NotInstalled("PopWordUIPop " + info);
}
void HouseScreens::MapUIOpen(int mode) {
    NotInstalled("MapUIOpen " + std::to_string(mode));
}
void HouseScreens::MainUIUpdataTop() {
    NotInstalled("MainUIUpdataTop");
}
void HouseScreens::SetCarAniCamera() {
    NotInstalled("SetCarAniCamera");
}
