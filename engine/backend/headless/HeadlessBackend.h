#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Backend.h"
#include "engine/render/DrawList.h"

namespace engine {

// No window: each frame's end turns the scene into a draw list and keeps it, so tests can read
// what would be on screen, what was played and which pages were opened.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(int width = 1280, int height = 720);

    bool BeginFrame() override { return true; }
    void PollInput() override {}
    void EndFrame() override;
    void Present() override {}
    void KeepScreenAwake(bool awake) override { screenKeptAwake_ = awake; }

    // What the last frame asked of the pretended screen: true while it must never sleep.
    bool screenKeptAwake() const { return screenKeptAwake_; }

    // The last frame's draw list.
    const DrawList& drawList() const { return list_; }
    // Builds the draw list now (between frames, after changing the scene by hand).
    const DrawList& Redraw();
    int frames() const { return frames_; }
    // The pretended window changes size (from the next frame on, as a resized window would).
    void Resize(int width, int height);
    const AudioRecorder& sounds() const;
    const std::vector<std::string>& openedUrls() const;

private:
    int width_;
    int height_;
    int frames_ = 0;
    bool screenKeptAwake_ = false;
    DrawList list_;
};

}  // namespace engine
