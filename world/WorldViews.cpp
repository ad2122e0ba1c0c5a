/*
 * Holds one process-wide pointer to the installed views and supplies the logging behaviour used
 * without one. Callers go through Get, which picks the installed object or a plain WorldViews
 * whose methods write a line to the log. An implementation that leaves a method out inherits that
 * log line.
 */
#include "world/WorldViews.h"

#include "engine/core/Log.h"
#include "world/TaskData.h"
#include "world/Trap.h"

namespace {

// Returns a reference to the pointer itself, so Set can assign through it. As a function-local
// static it is ready even when first used during static initialisation.
WorldViews*& Current() {
    static WorldViews* current = nullptr;
    return current;
}

void Note(const std::string& text) {
    engine::Log::Info("world view call: " + text);
}

}  // namespace

WorldViews& WorldViews::Get() {
    static WorldViews fallback;
    WorldViews* v = Current();
    return v ? *v : fallback;
}

// Ownership stays with the caller: the object must outlive its installation, or be replaced with
// nullptr before it is destroyed.
void WorldViews::Set(WorldViews* views) {
    Current() = views;
}

void WorldViews::PopWordUIPop(const std::string& info, PopColor) {
    Note("PopWordUI.Pop " + info);
}
void WorldViews::GameOverUIOpen() {
    Note("GameOverUI.Open");
}
void WorldViews::EventUIOpen(int type) {
    Note("EventUI.Open " + std::to_string(type));
}
void WorldViews::EventUIOpenTask(int type, const std::shared_ptr<TaskData>& task) {
    // A null task is logged as scene 0, so type 5 without a task gives "EventUI.Open 5 task 0".
    Note("EventUI.Open " + std::to_string(type) + " task " + std::to_string(task ? task->SceneID : 0));
}
void WorldViews::EventUIShopOpen(int shopindex) {
    Note("EventUI.ShopOpen " + std::to_string(shopindex));
}
void WorldViews::NightUIAddTaskEvent(const std::shared_ptr<TaskData>& task, bool attacked) {
    Note("NightUI.AddTaskEvent " + std::to_string(task ? task->SceneID : 0) + (attacked ? " attacked" : ""));
}
void WorldViews::NightUIAddTaskEventPH(const std::shared_ptr<TaskData>& task) {
    Note("NightUI.AddTaskEventPH " + std::to_string(task ? task->SceneID : 0));
}
void WorldViews::MainUISetShowNewHouse() {
    Note("MainUI.bShowNewHouse");
}
void WorldViews::HeroManagerAddAHero(int id) {
    Note("HeroManager.AddAHero " + std::to_string(id));
}
void WorldViews::HeroManagerRemoveHero(int id) {
    Note("HeroManager.RemoveHero " + std::to_string(id));
}
void WorldViews::HeroManagerHideHero(int id) {
    Note("HeroManager hide " + std::to_string(id));
}
void WorldViews::TrapShow(const Trap& trap) {
    Note("Trap view " + trap.model);
}
// Reads the trap's model name, so the Trap object must still be alive during this call.
void WorldViews::TrapDestroy(const Trap& trap) {
    Note("Trap view destroyed " + trap.model);
}
