// The shelter executable: parses the command line, picks the backend, boots the first scene and runs the
// frame loop until the window closes, a stop signal arrives or --frames frames have run.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/FreedMemory.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/FatalError.h"
#include "engine/core/LevelLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/DataFolder.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "flow/FatalMessage.h"
#include "flow/GameModule.h"

namespace {

// Written by the signal handler and polled by the frame loop. volatile std::sig_atomic_t is the
// type a handler may store to portably, so keep the handler to this one assignment.
volatile std::sig_atomic_t stopRequested = 0;

void OnStopSignal(int) {
    stopRequested = 1;
}

// The command line as parsed. An empty optional means the option was not given; frames is -1 for a
// run without a limit, while --frames 0 steps no frame at all.
struct Options {
    bool headless = false;
    int frames = -1;
    std::optional<std::string> dataDir;
    std::optional<std::string> contentDir;
    std::optional<unsigned long> seed;
    std::optional<std::string> scene;
    std::optional<std::string> screenshot;
    // The window's size as given; without it the window fits the display.
    std::optional<std::pair<int, int>> size;
};

void Usage(std::FILE* to) {
    std::fputs(
        "usage: shelter [--headless] [--frames N] [--data-dir DIR] [--content-dir DIR] [--seed N] [--scene "
        "NAME] [--screenshot FILE] [--size WxH]\n",
        to);
}

// Takes decimal digits only, so a sign, a space or a hex prefix is refused. out is written on
// success alone; a failed call leaves it as it was.
bool ParseNumber(std::string_view text, unsigned long max, unsigned long& out) {
    // Ten characters are enough for 4294967295, the largest max passed in. Leading zeros count
    // too: "00000000001" has eleven characters and is refused.
    if (text.empty() || text.size() > 10) return false;
    unsigned long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<unsigned long>(c - '0');
    }
    if (v > max) return false;
    out = v;
    return true;
}

// nullopt (after a message) when the command line is unusable.
std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next word as the option's value and moves i onto it, so after a successful
        // call the option's own name is at argv[i - 1], where the messages below look for it. The
        // word is taken whatever it looks like: "--scene --headless" asks for a scene called
        // "--headless".
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "shelter: %s needs a value\n", argv[i]);
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames" || arg == "--seed") {
            const char* v = value();
            unsigned long n = 0;
            if (v == nullptr) return std::nullopt;
            // The limits match the later casts: --frames has to fit an int and --seed a
            // std::uint32_t.
            const unsigned long max = arg == "--frames" ? 0x7fffffffUL : 0xffffffffUL;
            if (!ParseNumber(v, max, n)) {
                std::fprintf(stderr, "shelter: %s wants a whole number, not \"%s\"\n", argv[i - 1], v);
                return std::nullopt;
            }
            if (arg == "--frames")
                o.frames = static_cast<int>(n);
            else
                o.seed = n;
        } else if (arg == "--data-dir" || arg == "--content-dir" || arg == "--scene" ||
                   arg == "--screenshot") {
            const char* v = value();
            // value() has already reported a missing word, so only an empty one gets its message
            // here.
            if (v == nullptr || *v == '\0') {
                if (v != nullptr) std::fprintf(stderr, "shelter: %s must not be empty\n", argv[i - 1]);
                return std::nullopt;
            }
            if (arg == "--data-dir")
                o.dataDir = v;
            else if (arg == "--content-dir")
                o.contentDir = v;
            else if (arg == "--screenshot")
                o.screenshot = v;
            else
                o.scene = v;
        } else if (arg == "--size") {
            const char* v = value();
            if (v == nullptr) return std::nullopt;
            const std::string_view text = v;
            // Splits at the first x: "1280x720" gives 1280 and 720. "x720" fails on its empty
            // width and "1280x720x2" on the second x, which is not a digit.
            const std::size_t x = text.find('x');
            unsigned long w = 0;
            unsigned long h = 0;
            if (x == std::string_view::npos || !ParseNumber(text.substr(0, x), 16384, w) ||
                !ParseNumber(text.substr(x + 1), 16384, h) || w < 320 || h < 180) {
                std::fprintf(stderr, "shelter: --size wants WIDTHxHEIGHT of at least 320x180, not \"%s\"\n", v);
                return std::nullopt;
            }
            o.size = std::make_pair(static_cast<int>(w), static_cast<int>(h));
        } else if (arg == "--help" || arg == "-h") {
            Usage(stdout);
            // Leaves at once with status 0, so options after --help are not looked at; a bad one
            // before it has already ended the parse.
            std::exit(0);
        } else {
            std::fprintf(stderr, "shelter: unknown option \"%s\"\n", argv[i]);
            Usage(stderr);
            return std::nullopt;
        }
    }
    return o;
}

// A window unless --headless; without a display the game says so and runs headless.
std::unique_ptr<engine::Backend> MakeBackend(const Options& options) {
    if (!options.headless) {
        engine::SdlBackend::Options window;
        // A given size wins. A screenshot without one keeps the default size in
        // SdlBackend::Options rather than fitting the display, so the picture does not follow the
        // machine it is taken on.
        if (options.size) {
            window.width = options.size->first;
            window.height = options.size->second;
        } else if (!options.screenshot) {
            window.fitDisplay = true;
        }
        if (options.screenshot) {
            window.screenshotPath = *options.screenshot;
            // --frames 10 passes 10; without --frames, or with 0, this is 1.
            window.screenshotFrames = options.frames > 0 ? options.frames : 1;
        }
        if (auto backend = engine::SdlBackend::Create(window)) return backend;
        engine::Log::Warning("No window could be opened; running headless");
    }
    return std::make_unique<engine::HeadlessBackend>();
}

// A fault the game cannot go on from: said on stderr and, in a window, on screen; the failure status.
// Nothing is saved on the way out, so the settings and saves on disk stay as they were.
int EndOnFatalError(engine::Backend* backend, const Options& options) {
    const engine::FatalError::Report report = engine::FatalError::report();
    const std::string text = FatalMessage::ForScreen(report, FatalMessage::StoredLanguage());
    std::fprintf(stderr, "shelter: %s\n", text.c_str());
    // The cast gives null for the headless backend, and the line on stderr is then the whole
    // report.
    if (auto* window = dynamic_cast<engine::SdlBackend*>(backend))
        window->ShowMessage(text, options.frames >= 0 ? 5.0 : 0.0, &stopRequested);
    return 1;
}

}  // namespace

// Exit status: 2 for an unusable command line, 1 for a missing scene or a fatal error, 0 for a
// normal end.
int main(int argc, char** argv) {
    engine::FreedMemory::GiveLargeBlocksBack();
    const auto options = Parse(argc, argv);
    if (!options) return 2;

    // The overrides go in before DataFolder::Resolve() below, so that --data-dir decides which
    // folder is created and locked.
    engine::Resources::SetExecutablePath(argv[0]);
    if (options->dataDir) engine::DataFolder::SetOverride(*options->dataDir);
    if (options->contentDir) engine::Resources::SetContentRoot(*options->contentDir);
    if (options->seed) engine::Random::Seed(static_cast<std::uint32_t>(*options->seed));
    // The data folder must exist and belong to this copy of the game alone.
    std::string folderError;
    const std::string folder = engine::DataFolder::Resolve().string();
    // Raising a fatal error does not leave main: the run goes on to MakeBackend, and the check
    // after it ends the game once there may be a window to show the message in.
    if (!engine::DataFolder::Create(folderError)) {
        engine::FatalError::Raise(engine::FatalError::Kind::DataFolderUnusable, folder, folderError);
    } else {
        // A folder in use is fatal, but one that merely cannot be locked gets a warning and the
        // game starts.
        const auto lock = engine::DataFolderLock::Acquire(folder, folderError);
        if (lock == engine::DataFolderLock::Result::InUse)
            engine::FatalError::Raise(engine::FatalError::Kind::DataFolderInUse, folder, "");
        else if (lock == engine::DataFolderLock::Result::Unavailable)
            engine::Log::Warning("The data folder cannot be locked (" + folderError + "): " + folder);
    }

    // From here SIGINT and SIGTERM only set the flag: the current step finishes, the loop ends,
    // and the quit notice and settings save below still run.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    engine::Engine& engine = engine::Engine::Instance();
    GameModule::Register();
    auto backend = MakeBackend(*options);
    if (engine::FatalError::raised()) return EndOnFatalError(backend.get(), *options);
    // The engine gets a plain pointer while main keeps ownership, which is why the endings after
    // the loop set it back to nullptr before backend is destroyed.
    engine.SetBackend(backend.get());

    // The first scene: the game's own, or a scene file from the content folder named by --scene.
    if (options->scene) {
        const std::string path = "scenes/" + *options->scene;
        // --scene takes the name without its extension: "--scene yard" looks for scenes/yard with
        // .json.
        if (!engine::Resources::Exists(path, {".json"})) {
            engine::Log::Error("Scene not found: " + path + " under " +
                               engine::Resources::contentRoot().string());
            return 1;
        }
        // Registered under the name as typed, because the load on the next line asks for it by
        // that same name.
        engine::LevelLoader::RegisterLevel(*options->scene, 0, engine::LevelLoader::LevelFromContent(path));
        engine::LevelLoader::LoadLevelAsync(*options->scene);
    } else {
        engine::LevelLoader::LoadLevelAsync(GameModule::kFirstScene);
    }

    // The conditions are tested before each step, so --frames 3 steps frames 0, 1 and 2.
    for (int frame = 0;
         (options->frames < 0 || frame < options->frames) && !stopRequested && !engine.quitRequested();
         ++frame) {
        engine.StepRealtime();
        if (engine::FatalError::raised()) break;
    }
    // Tested again because the loop also ends normally; a fatal error must skip the quit notice
    // and the save.
    if (engine::FatalError::raised()) {
        engine.SetBackend(nullptr);
        return EndOnFatalError(backend.get(), *options);
    }
    // Sent before the save and with the backend still set, so a setting changed in answer to the
    // quit is still written.
    engine.SendApplicationQuit();
    engine::Settings::Save();
    engine.SetBackend(nullptr);
    return 0;
}
