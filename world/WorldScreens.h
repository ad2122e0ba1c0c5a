#pragma once

#include <memory>
#include <string>

class TaskData;

enum class PopColor { White, Green, Red };

// What the world rules ask of the screens. The flow layer installs the implementation
// (Seam<WorldScreens>); until then each call logs an error naming itself.
class WorldScreens {
public:
    virtual ~WorldScreens() = default;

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
};
