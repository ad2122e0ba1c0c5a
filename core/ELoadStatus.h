#pragma once

// State of a cached asset.
enum class ELoadStatus {
    Start = 0,
    Finish = 1,
    Delete = 2,
    Error = 3,
    Max = 4,
};
