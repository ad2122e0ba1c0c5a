#pragma once

#include <string>

#include "engine/core/FatalError.h"

// The words for a fault the game cannot go on from, in the player's language. These texts live in
// the code, not the language table: the table may be the very file that failed.
class FatalMessage {
public:
    // Language 1 simplified Chinese, 2 traditional Chinese, 3 English; others read as 1.
    static std::string Compose(const engine::FatalError::Report& report, int language);
    // The player's language, then (when that is not English) the English text for a maintainer.
    static std::string ForScreen(const engine::FatalError::Report& report, int language);
    // The stored language setting, or simplified Chinese when none is stored.
    static int StoredLanguage();
};
