#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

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
    static SDL_Color Pixel(SDL_Surface* s, int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    }
};

}  // namespace engine
