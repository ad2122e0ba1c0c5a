/*
 * Default screen calls: each logs an error naming itself and opens nothing, so the log is the only
 * sign a caller gets.
 */
#include "flow/StepScreens.h"

#include <string>

#include "engine/core/Log.h"

namespace {

void NotInstalled(const std::string& call) {
    engine::Log::Error("StepScreens." + call + ": no screen installed");
}

}  // namespace

void StepScreens::OpenLoginUI() {
    NotInstalled("OpenLoginUI");
}
void StepScreens::OpenStartGameUI() {
    NotInstalled("OpenStartGameUI");
}
void StepScreens::OpenHeroInfoUI(int heroId) {
    NotInstalled("OpenHeroInfoUI " + std::to_string(heroId));
}
