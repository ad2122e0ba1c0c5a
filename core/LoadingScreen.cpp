/*
 * Fallback for when no loading panel is installed: opening it only logs an error.
 */
#include "core/LoadingScreen.h"

#include "engine/core/Log.h"

void LoadingScreen::Open() {
    engine::Log::Error("LoadingScreen.Open: no loading panel installed");
}
