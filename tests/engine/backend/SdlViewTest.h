#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/ui/ViewModule.h"

namespace engine {

// A fresh engine on the source tree's content with the view components registered, and pixel reads
// of an SDL screen surface.
class SdlViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        Resources::SetContentRoot(SHELTER_CONTENT_DIR);
        ViewModule::Init();
    }
    void TearDown() override {
        Engine::Instance().SetBackend(nullptr);
        Engine::Instance().Reset();
    }
    // A hidden, silent window that writes a screenshot of frame `frames` to `shot`, made the engine's backend.
    static std::unique_ptr<SdlBackend> ShootingWindow(const std::string& shot, int frames) {
        SdlBackend::Options options;
        options.hidden = true;
        options.audio = false;
        options.screenshotPath = shot;
        options.screenshotFrames = frames;
        auto sdl = SdlBackend::Create(options);
        if (sdl) Engine::Instance().SetBackend(sdl.get());
        return sdl;
    }
    static SDL_Color Pixel(SDL_Surface* s, int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    }
};

}  // namespace engine
