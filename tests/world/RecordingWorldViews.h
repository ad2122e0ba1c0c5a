/*
 * Implements both view interfaces without showing anything: an override turns its call and
 * arguments into one string and appends it to a shared list, so screen and actor calls keep their
 * common order. Tests compare the whole list or count one string, which makes the exact wording
 * and spacing part of what they check. Nothing here empties the list; a test that plays on clears
 * it itself.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "world/ShelterViews.h"
#include "world/TaskData.h"
#include "world/Trap.h"
#include "world/WorldScreens.h"

// Records every call the world rules make into the screens and actors, in one list.
class RecordingWorldViews : public WorldScreens, public ShelterViews {
public:
    std::vector<std::string> calls;

    void PopWordUIPop(const std::string& info, PopColor color) override {
        // A colour that is neither Green nor Red is written as white.
        const char* c = color == PopColor::Green ? "green" : color == PopColor::Red ? "red" : "white";
        calls.push_back(std::string("PopWordUI.Pop ") + c + " " + info);
    }
    void GameOverUIOpen() override { calls.push_back("GameOverUI.Open"); }
    void EventUIOpen(int type) override { calls.push_back("EventUI.Open " + std::to_string(type)); }
    void EventUIOpenTask(int type, const std::shared_ptr<TaskData>& task) override {
        // The added task part keeps this apart from the plain call: counting "EventUI.Open 8" does
        // not find "EventUI.Open 8 task 102".
        calls.push_back("EventUI.Open " + std::to_string(type) + " task " + std::to_string(task->SceneID));
    }
    void EventUIShopOpen(int shopindex) override {
        calls.push_back("EventUI.ShopOpen " + std::to_string(shopindex));
    }
    void NightUIAddTaskEvent(const std::shared_ptr<TaskData>& task, bool attacked) override {
        // The point's id alone stands for the team, so two teams at one point give equal strings.
        // The task is dereferenced and must not be null.
        calls.push_back("NightUI.AddTaskEvent " + std::to_string(task->SceneID) +
                        (attacked ? " true" : " false"));
    }
    void NightUIAddTaskEventPH(const std::shared_ptr<TaskData>& task) override {
        calls.push_back("NightUI.AddTaskEventPH " + std::to_string(task->SceneID));
    }
    void MainUISetShowNewHouse() override { calls.push_back("MainUI.bShowNewHouse"); }
    void HeroManagerAddAHero(int id) override {
        calls.push_back("HeroManager.AddAHero " + std::to_string(id));
    }
    void HeroManagerRemoveHero(int id) override {
        calls.push_back("HeroManager.RemoveHero " + std::to_string(id));
    }
    void HeroManagerHideHero(int id) override { calls.push_back("HeroManager.Hide " + std::to_string(id)); }
    void HouseXiaohuiConfimBack(int houseId) override {
        calls.push_back("House.XiaohuiConfimBack " + std::to_string(houseId));
    }
    void TrapShow(const Trap& trap) override {
        calls.push_back("Trap " + std::to_string(trap.ID) + " " + std::to_string(trap.Num) + " " +
                        std::to_string(trap.x) + "," + std::to_string(trap.y));
    }
    void TrapDestroy(const Trap& trap) override {
        calls.push_back("Trap destroyed " + std::to_string(trap.ID) + " " + std::to_string(trap.Num));
    }

    // Matches whole strings, not prefixes: "EventUI.Open 6" does not count "EventUI.Open 60".
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};
