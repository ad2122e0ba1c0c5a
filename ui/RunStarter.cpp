/*
 * Fallback bodies that only log; StartGame adds the requested index to the message and starts
 * nothing.
 */
#include "ui/RunStarter.h"

#include <string>

#include "engine/core/Log.h"

void RunStarter::StartGame(int index) {
    engine::Log::Error("RunStarter.StartGame " + std::to_string(index) + ": no main step installed");
}

void RunStarter::CleanGame() {
    engine::Log::Error("RunStarter.CleanGame: no main step installed");
}
