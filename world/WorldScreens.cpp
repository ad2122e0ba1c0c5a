/*
 * Fallback bodies for the screen calls: each opens nothing and logs its own name, with the
 * arguments that tell one call from another, through NotInstalled.
 */
#include "world/WorldScreens.h"

#include "engine/core/Log.h"
#include "world/TaskData.h"

namespace {

void NotInstalled(const std::string& call) {
    engine::Log::Error("WorldScreens." + call + ": no screen installed");
}

// A missing task is reported as scene 0, so that logging the call does not dereference a null
// pointer.
std::string SceneOf(const std::shared_ptr<TaskData>& task) {
    return std::to_string(task ? task->SceneID : 0);
}

}  // namespace

// The colour parameter stays unnamed because the message carries only the text.
void WorldScreens::PopWordUIPop(const std::string& info, PopColor) {
    NotInstalled("PopWordUIPop " + info);
}
void WorldScreens::GameOverUIOpen() {
    NotInstalled("GameOverUIOpen");
}
void WorldScreens::EventUIOpen(int type) {
    NotInstalled("EventUIOpen " + std::to_string(type));
}
void WorldScreens::EventUIOpenTask(int type, const std::shared_ptr<TaskData>& task) {
    NotInstalled("EventUIOpenTask " + std::to_string(type) + " task " + SceneOf(task));
}
void WorldScreens::EventUIShopOpen(int shopindex) {
    NotInstalled("EventUIShopOpen " + std::to_string(shopindex));
}
// The suffix is added only for an attacked team, which keeps the two kinds of night event apart in
// the log.
void WorldScreens::NightUIAddTaskEvent(const std::shared_ptr<TaskData>& task, bool attacked) {
    NotInstalled("NightUIAddTaskEvent " + SceneOf(task) + (attacked ? " attacked" : ""));
}
void WorldScreens::NightUIAddTaskEventPH(const std::shared_ptr<TaskData>& task) {
    NotInstalled("NightUIAddTaskEventPH " + SceneOf(task));
}
void WorldScreens::MainUISetShowNewHouse() {
    NotInstalled("MainUISetShowNewHouse");
}
