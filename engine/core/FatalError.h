#pragma once

#include <string>

namespace engine {

// A fault the game cannot go on from: its data folder cannot be made or is held by another copy,
// or content it cannot run without is missing or damaged. The first one raised is kept; the frame
// loop stops on it, the player is told, and the process ends with a failure status.
class FatalError {
public:
    enum class Kind {
        None,
        DataFolderUnusable,  // subject: the folder; reason: why it cannot be made or written
        DataFolderInUse,     // subject: the folder held by another running copy
        ContentUnusable,     // subject: the content file; reason: missing or damaged
    };
    struct Report {
        Kind kind = Kind::None;
        std::string subject;
        std::string reason;
    };

    // Keeps the first report (later ones are only logged) and logs it as an error.
    static void Raise(Kind kind, const std::string& subject, const std::string& reason);
    static bool raised();
    static Report report();
    // Forgets the report (the test driver, between launches).
    static void Reset();
};

}  // namespace engine
