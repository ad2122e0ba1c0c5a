/*
 * Opens a hidden SDL backend of the list's size, renders the list once and saves the result as a
 * PNG. It needs SDL video to be uninitialised on entry and closes its backend before returning.
 * Each way to fail gives an assertion failure that names the path.
 */
#include "engine/testing/Screenshot.h"

#include <SDL.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/LogCapture.h"
#include "engine/render/DrawList.h"

namespace engine {

::testing::AssertionResult Screenshot::Save(const DrawList& list, const std::string& path) {
    if (list.width <= 0 || list.height <= 0) {
        return ::testing::AssertionFailure() << "screenshot " << path << ": the draw list has no size";
    }
    // Its window's end would shut down SDL under a window that is already open.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        return ::testing::AssertionFailure()
               << "screenshot " << path << ": an SDL window is open already; save it through that window";
    }
    // Never a real window, whatever the environment asks for.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SdlBackend::Options options;
    options.width = list.width;
    options.height = list.height;
    options.hidden = true;
    options.audio = false;
    // Starts before the backend is created, so messages from set-up and rendering are at hand if
    // saving fails.
    LogCapture log;
    std::unique_ptr<SdlBackend> sdl = SdlBackend::Create(options);
    if (!sdl) return ::testing::AssertionFailure() << "screenshot " << path << ": no offscreen SDL window";
    sdl->renderer().Render(list);
    const bool saved = sdl->renderer().SavePng(path);
    // Copied before the backend is closed, which keeps shutdown messages out of the report.
    auto lines = log.lines();
    sdl.reset();
    if (!saved) {
        auto failure = ::testing::AssertionFailure() << "screenshot " << path << " not written";
        for (const LogLine& l : lines) failure << "\n  " << l.message;
        return failure;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace engine
