#pragma once

#include <memory>
#include <vector>

class TaskData;

// Sending survivors from the shelter as relief: to strangers calling for help or to an
// expedition in trouble.
class HelpDispatch {
public:
    static constexpr int kMetalCost = 20;
    static constexpr int kFoodCost = 5;

    // Metal at least 20 and food at least 5.
    static bool CanPay();
    // The relief leave the defence room and are hidden; they join `task` when it is given (taking
    // its state) or gain experience otherwise (help call, idle). Unknown ids are logged and left out.
    // Pays 20 metal and 5 food (each not below 0). Returns the relief who went, and the battle's
    // background as `mapid` (2 or 3).
    static std::vector<int> Send(const std::vector<int>& helpHeroId, const std::shared_ptr<TaskData>& task,
                                 int& mapid);
};
