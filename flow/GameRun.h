#pragma once

#include <string>

// The run as the main scene step starts and ends it: clears the previous run, then loads the
// slot that the title screen named in GameData.FileName, or starts a new game when the slot has
// no file. A slot file that does not read is left as it is on disk, reported with a message box
// whose OK goes back to the title, and no run is started.
class GameRun {
public:
    static GameRun& Instance();

    // Returns the run's day, or 0 when no run could be started (Live() then stays false).
    int Start();
    // Ends the current run: rooms' scene objects, map points, run state and night events.
    void Clean();

    // Whether a run is being played (started and not cleaned since).
    bool Live() const { return live_; }
    // Whether the last Start found a slot it could not use.
    bool LastStartFailed() const { return lastStartFailed_; }

    // The message shown for a slot that cannot be continued, in the current language.
    static constexpr int kDamagedSlotText = 215;
    static std::string DamagedSlotText();

private:
    GameRun() = default;
    void ReportDamagedSlot(const std::string& reason);

    bool live_ = false;
    bool lastStartFailed_ = false;
};
