/*
 * Fallback bodies: each call logs an error and returns without leaving the run.
 */
#include "ui/RunControl.h"

#include "engine/core/Log.h"

void RunControl::CleanGame() {
    engine::Log::Error("RunControl.CleanGame: no run control installed");
}

void RunControl::OpenLoginUI() {
    engine::Log::Error("RunControl.OpenLoginUI: no run control installed");
}
