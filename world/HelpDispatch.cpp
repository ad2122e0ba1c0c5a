/*
 * Checks the price of sending relief and carries out the sending. Send moves each survivor out of
 * the defence room, hides the actor and sets the new state, then pays once for the whole group. It
 * does not call CanPay itself, so a caller that must refuse a poor shelter asks first.
 */
#include "world/HelpDispatch.h"

#include <algorithm>
#include <string>

#include "core/Seam.h"
#include "world/GameData.h"
#include "world/ShelterViews.h"
#include "world/TaskData.h"
#include "world/WorldServices.h"
#include "world/WorldTypes.h"

bool HelpDispatch::CanPay() {
    const GameData& run = GameData::Instance();
    return run.metal >= kMetalCost && run.food >= kFoodCost;
}

std::vector<int> HelpDispatch::Send(const std::vector<int>& helpHeroId, const std::shared_ptr<TaskData>& task,
                                    int& mapid) {
    GameData& run = GameData::Instance();
    auto defence = run.GetDefenceHouseData();
    std::vector<int> sent;
    for (int id : helpHeroId) {
        auto h = run.GetHeroDataByID(id);
        if (!h) {
            WorldServices::LogError("HelpDispatch.Send no survivor id=" + std::to_string(id));
            continue;
        }
        // A repeated id is skipped here, before it could join the task or gain experience twice.
        if (std::find(sent.begin(), sent.end(), id) != sent.end()) continue;
        if (defence) {
            auto& ids = defence->HeroIDList;
            ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
        }
        Seam<ShelterViews>::Get().HeroManagerHideHero(id);
        h->State = HState_null;
        if (task) {
            task->HeroIDList.push_back(id);
            // On the expedition now: not idle at home for tonight's attack.
            h->State = task->TaskType + 2;
        } else {
            h->AddExp();
        }
        sent.push_back(id);
    }
    // The price is the same for one survivor or five, and with 3 food left the stock ends at 0.
    run.food = std::max(0, run.food - kFoodCost);
    run.metal = std::max(0, run.metal - kMetalCost);
    mapid = WorldServices::Range(2, 4);
    return sent;
}
