#pragma once

#include <cstdint>
#include <functional>

#include "platform/DownLoadHelper.h"

// Runs one job of the game's download helper (on the fuzz engine's "AppMain") to its completion.
class DownloadJob {
public:
    using Start = std::function<void(DownLoadHelper&, DownLoadHelper::CompleteCallback)>;

    // Starts the job with `maxUnpackBytes` as the helper's unpack limit and steps frames until it
    // completes; the job must complete exactly once. Gives its result.
    static bool Run(uint64_t maxUnpackBytes, const Start& start);
};
