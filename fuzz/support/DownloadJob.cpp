/*
 * Starts a job, then steps engine frames until its callback has stored a result.
 */
#include "fuzz/support/DownloadJob.h"

#include <vector>

#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzEngine.h"

bool DownloadJob::Run(uint64_t maxUnpackBytes, const Start& start) {
    // Fetched before the helper, since the first call boots the engine and creates "AppMain".
    FuzzEngine& engine = FuzzEngine::Get();
    DownLoadHelper* helper = DownLoadHelper::GetInstance();
    FUZZ_CHECK(helper != nullptr, "the download helper is there");
    helper->maxUnpackBytes = maxUnpackBytes;
    std::vector<bool> results;
    start(*helper, [&results](bool ok) { results.push_back(ok); });
    FUZZ_CHECK(engine.StepUntil([&] { return !results.empty(); }, 100000), "the job completes");
    // The condition never holds, so two more frames run and a second completion can show up.
    engine.StepUntil([] { return false; }, 2);
    FUZZ_CHECK(results.size() == 1, "the job completes once");
    return results[0];
}
