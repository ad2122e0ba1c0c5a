/*
 * Runs the game's window on SDL: it picks a GPU or software renderer, turns SDL events into engine
 * input and puts the scene's draw list on screen. Create settles the window and renderer before
 * the constructor attaches the screen size, web links and sound to them. In each frame EndFrame
 * fills list_, and Present draws it only if it differs from shown_, the window lost its pixels or
 * a screenshot is due. PollInput clears shownValid_ to force such a redraw and sets quit_, which
 * BeginFrame reports. ShowMessage runs a blocking loop of its own outside this cycle.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <algorithm>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>
#include <SDL_ttf.h>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/sdl/FreedMemory.h"
#include "engine/backend/sdl/GlRendererName.h"
#include "engine/backend/sdl/GraphicsDevices.h"
#include "engine/backend/sdl/OpenAlAudioDevice.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SndfileDecoder.h"
#include "engine/backend/sdl/SystemBrowser.h"
#include "engine/backend/sdl/WindowFit.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/render/ClosedScreens.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/WebLink.h"

namespace engine {

namespace {
// Kept apart from the ids PollInput gives out, 0 for the mouse and at most 500 for real fingers,
// so a made-up pinch does not take over a live touch.
constexpr int kPinchFingerA = 1000;
constexpr int kPinchFingerB = 1001;
// Pixels from the screen's centre to each finger at the start, so the two begin 200 apart.
constexpr float kPinchSpread = 100.0f;

// True when the renderer draws on the CPU: SDL's own software renderer, or a GL whose driver is a
// software rasteriser (llvmpipe, softpipe, swrast and the like).
bool SoftwareRasteriser(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
    const std::string name = info.name != nullptr ? info.name : "";
    // SDL's GL renderers have names that start with "opengl"; any other accelerated renderer has
    // no GL string to ask for and counts as hardware.
    if (name.rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    // The function is looked up at run time, and calling it relies on the GL context that creating
    // the renderer made current.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return false;
    const unsigned char* text = getString(GL_RENDERER);
    if (text == nullptr) return false;
    const std::string gl = reinterpret_cast<const char*>(text);
    Log::Info("SdlBackend: GL renderer " + gl);
    return GlRendererName::IsSoftware(gl);
}
// The largest 16:9 size that fits the usable area of the window's display, centred there.
void FitToDisplay(SDL_Window* window) {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect usable;
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        Log::Warning(std::string("SdlBackend: no display size, the window keeps its size: ") + SDL_GetError());
        return;
    }
    WindowFit::Frame frame;
    // Not every platform can tell the border sizes; a default Frame then stands in for whatever
    // the call left behind.
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
        frame = WindowFit::Frame();
    const WindowFit::Area fit = WindowFit::Fit({usable.x, usable.y, usable.w, usable.h}, frame);
    SDL_SetWindowSize(window, fit.width, fit.height);
    SDL_SetWindowPosition(window, fit.x, fit.y);
}
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const Options& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SdlBackend: SDL_Init failed: ") + SDL_GetError());
        return nullptr;
    }
    // A failure here is only logged, so the window still opens.
    if (TTF_Init() != 0) Log::Error(std::string("SdlBackend: TTF_Init failed: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    // Without a display, without a graphics device or with a forced software GL there is no GPU to use:
    // the GL driver is not even loaded.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool offscreen = driver != nullptr && std::string(driver) == "offscreen";
    const char* forced = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
    // Unset, empty and "0" all mean not forced; any other value, such as "1", does.
    const bool forcedSoftware = forced != nullptr && *forced != '\0' && std::string(forced) != "0";
    const bool tryGl = !offscreen && !forcedSoftware && GraphicsDevices::AnyPresent();
    const Uint32 shown =
        options.hidden ? static_cast<Uint32>(SDL_WINDOW_HIDDEN) : static_cast<Uint32>(SDL_WINDOW_SHOWN);
    // Called a second time when the GL window is thrown away, so the fit to the display is applied
    // to the replacement too. Returns null, already logged, on failure.
    auto openWindow = [&](Uint32 visibility) {
        SDL_Window* w =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, SDL_WINDOW_RESIZABLE | visibility);
        if (!w) {
            Log::Error(std::string("SdlBackend: no window: ") + SDL_GetError());
        } else if (options.fitDisplay) {
            FitToDisplay(w);
        }
        return w;
    };
    // GL is tried on a hidden window; one that rasterises on the CPU costs more memory and time than
    // SDL's own software renderer, which then draws on a fresh window.
    SDL_Window* window = openWindow(tryGl ? static_cast<Uint32>(SDL_WINDOW_HIDDEN) : shown);
    if (!window) {
        SDL_Quit();
        return nullptr;
    }
    // Null both when GL was not tried and when no accelerated renderer could be made; either way
    // the software branch below takes over on the same window.
    SDL_Renderer* renderer = tryGl ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer && SoftwareRasteriser(renderer)) {
        // The renderer goes before the window it draws on, and the GL library is unloaded only
        // when neither needs it.
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        SDL_DestroyWindow(window);
        SDL_GL_UnloadLibrary();
        window = openWindow(SDL_WINDOW_HIDDEN);
        if (!window) {
            SDL_Quit();
            return nullptr;
        }
    }
    if (!renderer) {
        // Both hints must be set before the renderer is created. The second keeps SDL from showing
        // the software picture through a GPU texture, which could bring GL back in.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error(std::string("SdlBackend: no renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    // A GL trial window and its replacement were opened hidden, so this is where they first
    // appear, once the renderer is settled.
    if (!options.hidden) SDL_ShowWindow(window);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        Log::Info(std::string("SdlBackend: renderer ") + info.name);
    return std::unique_ptr<SdlBackend>(new SdlBackend(options, window, renderer));
}

// closesSeen_ starts at the current count, so screens closed before this backend existed do not
// reach the renderer.
SdlBackend::SdlBackend(const Options& options, SDL_Window* window, SDL_Renderer* renderer)
    : options_(options), window_(window), sdlRenderer_(renderer), closesSeen_(ClosedScreens::count()) {
    FreedMemory::GiveLargeBlocksBack();
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, options_.fontPath);
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    Screen::SetSize(w, h);
    WebLink::SetHandler([](const std::string& url) { SystemBrowser::Open(url); });
    if (options_.audio) {
        if (auto device = OpenAlAudioDevice::Open()) AudioDevice::SetCurrent(std::move(device));
        // Registered even if no device opened, so sound files can still be loaded without one.
        Resources::RegisterLoader<AudioClip>(
            {".wav", ".ogg"}, [](const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
                return SndfileDecoder::Load(file.stem().string(), file, bytes);
            });
    }
    // Asks SDL for the SDL_TEXTINPUT events that PollInput passes on.
    SDL_StartTextInput();
}

SdlBackend::~SdlBackend() {
    WebLink::SetHandler(nullptr);
    // The OpenAL device goes before SDL; sources made on it are not used after this.
    if (options_.audio) AudioDevice::SetCurrent(nullptr);
    // Members are destroyed only after this body, when the SDL renderer and SDL itself are gone,
    // so the object built on them is dropped by hand first.
    renderer_.reset();
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_DestroyWindow(window_);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && info.name != nullptr ? info.name : "";
}

void SdlBackend::KeepScreenAwake(bool awake) {
    // The starting -1 equals neither 0 nor 1, so the first call always reaches SDL; later ones do
    // so only on a change.
    if (keptAwake_ == static_cast<int>(awake)) return;
    keptAwake_ = static_cast<int>(awake);
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool SdlBackend::screenSaverAllowed() const {
    return SDL_IsScreenSaverEnabled() == SDL_TRUE;
}

bool SdlBackend::BeginFrame() {
    return !quit_;
}

// Plays one stage per call, so the touches begin, move and end in separate polls. Stage 0 means no
// pinch is running.
void SdlBackend::PinchStep() {
    int w = Screen::width();
    int h = Screen::height();
    Vector2 c(static_cast<float>(w) / 2, static_cast<float>(h) / 2);
    if (pinchStage_ == 1) {
        Input::InjectTouch(kPinchFingerA, TouchPhase::Began, c - Vector2(kPinchSpread, 0));
        Input::InjectTouch(kPinchFingerB, TouchPhase::Began, c + Vector2(kPinchSpread, 0));
        pinchStage_ = 2;
    } else if (pinchStage_ == 2) {
        // One wheel notch up gives a step of 20, so each finger goes from 100 to 120 pixels out
        // and the gap grows from 200 to 240. One notch down shrinks it to 160.
        float d = kPinchSpread + pinchStep_;
        Input::InjectTouch(kPinchFingerA, TouchPhase::Moved, c - Vector2(d, 0));
        Input::InjectTouch(kPinchFingerB, TouchPhase::Moved, c + Vector2(d, 0));
        pinchStage_ = 3;
    } else if (pinchStage_ == 3) {
        // The same distance as in the move: PollInput leaves pinchStep_ alone until the stage is
        // back at 0.
        float d = kPinchSpread + pinchStep_;
        Input::InjectTouch(kPinchFingerA, TouchPhase::Ended, c - Vector2(d, 0));
        Input::InjectTouch(kPinchFingerB, TouchPhase::Ended, c + Vector2(d, 0));
        pinchStage_ = 0;
    }
}

void SdlBackend::PollInput() {
    float height = static_cast<float>(Screen::height());
    // SDL counts y down from the top, the input side up from the bottom: in a window 720 high, y
    // 100 becomes 620.
    auto flip = [&](int x, int y) { return Vector2(static_cast<float>(x), height - static_cast<float>(y)); };
    // Done before the events are read, so a pinch that starts in this poll is not moved on twice
    // in it.
    if (pinchStage_ > 0) PinchStep();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                Engine::Instance().Quit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int w = 0;
                    int h = 0;
                    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
                    Screen::SetSize(w, h);
                }
                // The window's pixels may be gone: draw the next frame even when nothing changed.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    shownValid_ = false;
                    renderer_->Invalidate();
                }
                break;
            case SDL_MOUSEMOTION:
                // SDL also makes mouse events out of touches. The finger cases below handle those,
                // so they are skipped here to avoid counting a touch twice.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Input::InjectPointerMove(flip(e.motion.x, e.motion.y));
                if (mouseDown_) Input::InjectTouch(0, TouchPhase::Moved, flip(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // The middle button and any extra ones all become 2.
                int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                             : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                   : 2;
                Vector2 p = flip(e.button.x, e.button.y);
                bool down = e.type == SDL_MOUSEBUTTONDOWN;
                if (down) {
                    Input::InjectPointerDown(button, p);
                } else {
                    Input::InjectPointerUp(button, p);
                }
                // The left button doubles as the first finger.
                if (button == 0) {
                    Input::InjectTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, p);
                    mouseDown_ = down;
                }
                break;
            }
            case SDL_MOUSEWHEEL:
                // While a pinch is still playing, a further ctrl+wheel falls through to an
                // ordinary scroll.
                if ((SDL_GetModState() & KMOD_CTRL) != 0 && pinchStage_ == 0) {
                    pinchStep_ = static_cast<float>(e.wheel.y) * 20.0f;
                    pinchStage_ = 1;
                    PinchStep();
                } else {
                    Input::InjectScroll(
                        Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                   : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
                // SDL gives finger positions as fractions of the window, so they are scaled as
                // well as flipped: y 0.25 at height 720 becomes 540.
                Vector2 p(e.tfinger.x * static_cast<float>(Screen::width()), height * (1.0f - e.tfinger.y));
                // Finger ids above the mouse's finger 0.
                Input::InjectTouch(1 + static_cast<int>(e.tfinger.fingerId % 500), phase, p);
                break;
            }
            case SDL_TEXTINPUT:
                Input::InjectText(e.text.text);
                break;
            case SDL_KEYDOWN:
                // SDL does not send these keys as text, so they are passed on as characters. Key
                // repeats arrive as SDL_KEYDOWN too, so holding backspace keeps deleting.
                if (e.key.keysym.sym == SDLK_BACKSPACE) Input::InjectText("\b");
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                    Input::InjectText("\n");
                break;
            default:
                break;
        }
    }
}

void SdlBackend::EndFrame() {
    // Only builds the list; nothing reaches the window until Present.
    SceneRenderer::Render(list_, Screen::width(), Screen::height());
}

void SdlBackend::Present() {
    // Counts skipped frames too, so the screenshot's frame number does not depend on how many were
    // really drawn.
    ++frames_;
    // Several closes since the last frame lead to a single call.
    if (ClosedScreens::count() != closesSeen_) {
        closesSeen_ = ClosedScreens::count();
        renderer_->ScreenClosed();
    }
    const bool screenshotDue =
        !options_.screenshotPath.empty() && !screenshotWritten_ && frames_ >= options_.screenshotFrames;
    // Snapped before the comparison, so a move that ends on the same whole pixels does not cause a
    // redraw.
    renderer_->SnapToPixels(list_);
    // Returning here skips SDL_RenderPresent as well, and the window keeps its last picture. A due
    // screenshot draws regardless, as it needs fresh pixels to save.
    if (shownValid_ && !screenshotDue && list_ == shown_) return;
    const int loaded = renderer_->imagesLoaded();
    renderer_->Render(list_);
    ++framesDrawn_;
    // Pictures first loaded by this render snap now, so the next frame compares on whole pixels too.
    if (renderer_->imagesLoaded() != loaded) renderer_->SnapToPixels(list_);
    shown_ = list_;
    shownValid_ = true;
    if (screenshotDue) {
        // Saved before SDL_RenderPresent, after which SDL does not promise that the drawn pixels
        // are still there. The engine is asked to quit whether or not the file was written.
        screenshotWritten_ = renderer_->SavePng(options_.screenshotPath);
        if (screenshotWritten_) Log::Info("screenshot written: " + options_.screenshotPath);
        quit_ = true;
        Engine::Instance().Quit();
    }
    SDL_RenderPresent(sdlRenderer_);
}

namespace {

// Breaks `text` into lines no wider than `maxWidth` pixels at `fontSize`, reckoning a wide (CJK)
// character as one em and any other as about half; ASCII words stay whole when they fit.
std::vector<std::string> WrapLines(const std::string& text, int fontSize, float maxWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // With <= an empty text still gives one empty line, and "a\n" gives "a" and then an empty one.
    // The loop ends because start moves past the size after the last paragraph.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string para = text.substr(start, end - start);
        std::string line;
        float width = 0.0f;
        std::size_t lastSpace = std::string::npos;
        for (std::size_t i = 0; i < para.size();) {
            const unsigned char c = static_cast<unsigned char>(para[i]);
            // The length of a UTF-8 character, read from its first byte. Those of three or four
            // bytes count as wide, so characters are never split across lines.
            const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            const float w = static_cast<float>(fontSize) * (n >= 3 ? 1.0f : 0.55f);
            // The check for an empty line lets a character wider than maxWidth still take a line
            // of its own, so the loop always moves on.
            if (width + w > maxWidth && !line.empty()) {
                // At font size 20 a letter counts 11 pixels, so with 90 allowed "hello wo" fits at
                // 88 and the "r" does not. "hello" is pushed, the space is dropped and "wo" starts
                // the next line. A space at index 0 is no break point, as it would push an empty
                // line.
                if (lastSpace != std::string::npos && lastSpace > 0) {
                    lines.push_back(line.substr(0, lastSpace));
                    line = line.substr(lastSpace + 1);
                } else {
                    lines.push_back(line);
                    line.clear();
                }
                width = 0.0f;
                for (unsigned char k : line) width += (k & 0xC0) == 0x80 ? 0.0f : static_cast<float>(fontSize) * 0.55f;
                // The index belonged to the line just pushed. What was carried over holds no
                // space, because the break was at the last one.
                lastSpace = std::string::npos;
            }
            // Noted before the append, so it is the index of the space itself.
            if (c == ' ') lastSpace = line.size();
            line.append(para, i, n);
            width += w;
            i += n;
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace

// Blocks the caller and reads SDL's events itself, so none of them reach Input while the message
// is up. Closing the window only ends the wait; quit_ is not set.
void SdlBackend::ShowMessage(const std::string& text, double maxSeconds, const volatile std::sig_atomic_t* stop) {
    const Uint64 started = SDL_GetTicks64();
    bool done = false;
    while (!done) {
        int w = 0;
        int h = 0;
        // Read again on each pass, so the text wraps anew when the window is resized.
        SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
        const int fontSize = std::max(14, std::min(w, h) / 36);
        const float margin = static_cast<float>(fontSize) * 2.0f;
        DrawList list;
        list.width = w;
        list.height = h;
        list.clear = Color{0.08f, 0.08f, 0.1f, 1.0f};
        float y = margin;
        const float lineHeight = static_cast<float>(fontSize) * 1.5f;
        for (const std::string& line : WrapLines(text, fontSize, static_cast<float>(w) - 2.0f * margin)) {
            DrawCommand c;
            c.kind = DrawCommand::Kind::Text;
            c.object = "FatalMessage";
            c.text = line;
            c.fontSize = fontSize;
            c.rect = DrawRect{margin, y, static_cast<float>(w) - 2.0f * margin, lineHeight};
            c.color = Color{0.95f, 0.93f, 0.88f, 1.0f};
            list.commands.push_back(std::move(c));
            y += lineHeight;
        }
        renderer_->Render(list);
        SDL_RenderPresent(sdlRenderer_);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT || e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONDOWN) done = true;
        }
        // Checked after drawing, as is the stop flag, so the message is presented at least once
        // even if either already applies.
        if (maxSeconds > 0.0 && static_cast<double>(SDL_GetTicks64() - started) >= maxSeconds * 1000.0) done = true;
        if (stop != nullptr && *stop != 0) done = true;
        // Keeps the loop from using a whole core; a key press or stop signal may wait about this
        // long to be noticed.
        if (!done) SDL_Delay(50);
    }
}

}  // namespace engine
