#pragma once

#include <csignal>
#include <memory>
#include <string>

#include "engine/core/Backend.h"
#include "engine/render/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlRenderer;

// A resizable window drawn with SDL_Renderer: the scene's draw list each frame, the mouse as a
// touch, fingers as touches, ctrl+wheel as a pinch, typed text (backspace, return) as Input text.
// With a screenshot path it writes a PNG after `screenshotFrames` frames and asks the engine to
// quit. Sound goes through OpenAL when a device opens (else the null device stays).
class SdlBackend : public Backend {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        // Instead of width × height: the largest 16:9 window that fits the display, centred.
        bool fitDisplay = false;
        std::string title = "shelter";
        std::string screenshotPath;
        int screenshotFrames = 1;
        bool hidden = false;
        bool audio = true;
        std::string fontPath;  // "" locates the CJK font through fontconfig
    };

    // nullptr (logged) when SDL cannot open a window.
    static std::unique_ptr<SdlBackend> Create(const Options& options);
    ~SdlBackend() override;

    bool BeginFrame() override;
    void PollInput() override;
    void EndFrame() override;
    void Present() override;
    // Turns the system screensaver off while `awake`, back on otherwise.
    void KeepScreenAwake(bool awake) override;
    bool screenSaverAllowed() const;

    // Shows `text` alone on a dark window until the player closes it, presses a key or clicks, or
    // `maxSeconds` have passed (0: no limit), or `*stop` turns non-zero (a stop signal). For a fault
    // the game cannot go on from.
    void ShowMessage(const std::string& text, double maxSeconds, const volatile std::sig_atomic_t* stop = nullptr);

    const DrawList& drawList() const { return list_; }
    SdlRenderer& renderer() { return *renderer_; }
    int frames() const { return frames_; }
    // Frames actually drawn and presented: a frame whose draw list equals the one on screen is not.
    int framesDrawn() const { return framesDrawn_; }
    bool screenshotWritten() const { return screenshotWritten_; }
    // The SDL renderer's name ("software", "opengl", ...).
    std::string rendererName() const;

private:
    SdlBackend(const Options& options, SDL_Window* window, SDL_Renderer* renderer);
    void PinchStep();

    Options options_;
    SDL_Window* window_;
    SDL_Renderer* sdlRenderer_;
    std::unique_ptr<SdlRenderer> renderer_;
    DrawList list_;
    // What the window shows now; redrawn when the list differs or the window lost its pixels.
    DrawList shown_;
    bool shownValid_ = false;
    int frames_ = 0;
    int framesDrawn_ = 0;
    // Screen closes passed on to the renderer so far.
    int closesSeen_ = 0;
    bool quit_ = false;
    bool screenshotWritten_ = false;
    bool mouseDown_ = false;
    int keptAwake_ = -1;  // -1: not applied yet
    // ctrl+wheel pinch: fingers placed, moved, lifted over three frames.
    int pinchStage_ = 0;
    float pinchStep_ = 0.0f;
};

}  // namespace engine
