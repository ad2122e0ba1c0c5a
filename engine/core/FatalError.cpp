/*
 * Keeps one process-wide fault report behind a mutex: Raise logs each fault but stores it only
 * while the slot is empty, so later readers see the first fault until Reset clears it.
 */
#include "engine/core/FatalError.h"

#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct FatalState {
    std::mutex mutex;
    FatalError::Report report;
};
FatalState& State() {
    static FatalState s;
    return s;
}
const char* KindName(FatalError::Kind kind) {
    switch (kind) {
        case FatalError::Kind::DataFolderUnusable:
            return "data folder unusable";
        case FatalError::Kind::DataFolderInUse:
            return "data folder in use";
        case FatalError::Kind::ContentUnusable:
            return "content unusable";
        case FatalError::Kind::None:
            break;
    }
    return "none";
}
}  // namespace

void FatalError::Raise(Kind kind, const std::string& subject, const std::string& reason) {
    Log::Error(std::string("FatalError: ") + KindName(kind) + ": " + subject + (reason.empty() ? "" : ": ") +
               reason);
    // Logging is finished before this lock is taken, so the log's mutex and this one are never
    // held together.
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.report.kind == Kind::None) s.report = Report{kind, subject, reason};
}

bool FatalError::raised() {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.report.kind != Kind::None;
}

// Returns a copy made under the lock, so the caller can go on reading it while another thread
// raises or resets.
FatalError::Report FatalError::report() {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.report;
}

void FatalError::Reset() {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.report = Report{};
}

}  // namespace engine
