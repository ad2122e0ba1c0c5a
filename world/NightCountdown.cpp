#include "world/NightCountdown.h"

#include "world/GameData.h"
#include "world/TaskData.h"

std::vector<std::shared_ptr<TaskData>> NightCountdown::CountDown() {
    std::vector<std::shared_ptr<TaskData>> resolved;
    // A copy: resolving may not change the list, but nothing here relies on it.
    const auto tasks = GameData::Instance().TaskDataList;
    for (const auto& t : tasks) {
        const int before = t->Day;
        t->Day -= 1;
        if (before != 1) continue;
        t->CheckResult();
        resolved.push_back(t);
    }
    return resolved;
}
