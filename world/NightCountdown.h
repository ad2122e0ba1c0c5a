#pragma once

#include <memory>
#include <vector>

class TaskData;

// The night's countdown of expeditions: every expedition loses a night and those whose last
// night it was are resolved.
class NightCountdown {
public:
    // Lowers every expedition's Day by one, in list order, and runs CheckResult on each whose
    // Day was 1. Returns the resolved expeditions in list order.
    static std::vector<std::shared_ptr<TaskData>> CountDown();
};
