#pragma once

#include <memory>
#include <string>

class TaskData;
class Trap;

enum class PopColor { White, Green, Red };

// What the world rules ask of the screens and the shelter's scene actors. The screens and
// actors install an implementation at start-up; until then the calls only go to the log.
class WorldViews {
public:
    virtual ~WorldViews() = default;

    static WorldViews& Get();
    // Installs the implementation; nullptr goes back to the logging default.
    static void Set(WorldViews* views);

    // PopWordUI.Pop(info, color)
    virtual void PopWordUIPop(const std::string& info, PopColor color);
    // GameOverUI.Open()
    virtual void GameOverUIOpen();
    // EventUI.Open(type)
    virtual void EventUIOpen(int type);
    // EventUI.Open(type, taskdata)
    virtual void EventUIOpenTask(int type, const std::shared_ptr<TaskData>& task);
    // EventUI.ShopOpen(shopindex)
    virtual void EventUIShopOpen(int shopindex);
    // NightUI.AddTaskEvent(tdata, bAttackedModel)
    virtual void NightUIAddTaskEvent(const std::shared_ptr<TaskData>& task, bool attacked);
    // NightUI.AddTaskEventPH(tdata)
    virtual void NightUIAddTaskEventPH(const std::shared_ptr<TaskData>& task);
    // MainUI.bShowNewHouse = true
    virtual void MainUISetShowNewHouse();
    // HeroManager.AddAHero(id)
    virtual void HeroManagerAddAHero(int id);
    // HeroManager.RemoveHero(id)
    virtual void HeroManagerRemoveHero(int id);
    // HeroManager.GetHeroByID(id): root object deactivated and BShow false, when the actor exists.
    virtual void HeroManagerHideHero(int id);
    // A trap view is made: its model is requested and placed under the shelter's room parent.
    virtual void TrapShow(const Trap& trap);
    // A trap view's scene object is destroyed.
    virtual void TrapDestroy(const Trap& trap);
};
