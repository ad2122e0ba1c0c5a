/*
 * Checks how the SDL backend turns window events into engine input. Each test pushes events onto
 * SDL's own queue, steps the engine so that the backend takes them up, and then reads Input or a
 * text field. Nothing is visible in Input before that step.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/ViewModule.h"

namespace engine {
namespace {

// Window events as SDL delivers them, turned into engine input.
class SdlBackendInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        ViewModule::Init();
        SdlBackend::Options options;
        options.hidden = true;
        options.audio = false;
        sdl = SdlBackend::Create(options);
        ASSERT_NE(sdl, nullptr);
        Engine::Instance().SetBackend(sdl.get());
    }
    void TearDown() override {
        Engine::Instance().SetBackend(nullptr);
        Engine::Instance().Reset();
        // Last, so that the engine has already let go of the window when it is destroyed.
        sdl.reset();
    }
    static void Step() { Engine::Instance().Step(1.0 / 32.0); }
    // SDL copies the event into its queue, so a test may alter its own event and push it again.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    std::unique_ptr<SdlBackend> sdl;
};

TEST_F(SdlBackendInputTest, MouseIsPointerAndFirstTouchWithYFlipped) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 20;
    Push(e);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 100.0f);
    // SDL counts y down from the top and the engine up from the bottom: 720 - 20 = 700.
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 700.0f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    e.type = SDL_MOUSEBUTTONUP;
    Push(e);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlBackendInputTest, CtrlWheelIsATwoFingerPinch) {
    // Set directly because no key event is pushed. This state is global to SDL and has to be
    // cleared below, or the last wheel event would pinch too.
    SDL_SetModState(KMOD_LCTRL);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    Push(e);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    float start = std::abs(Input::GetTouch(1).position.x - Input::GetTouch(0).position.x);
    // No new event: the one wheel notch plays out over several frames, with both touches gone
    // after the fourth step.
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    float spread = std::abs(Input::GetTouch(1).position.x - Input::GetTouch(0).position.x);
    EXPECT_GT(spread, start);  // wheel up: fingers apart
    Step();
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    SDL_SetModState(KMOD_NONE);
    Push(e);
    Step();
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 1.0f);  // a plain wheel scrolls
}

TEST_F(SdlBackendInputTest, TypedTextGoesToTheSelectedField) {
    GameObject* field = GameObject::Create("field");
    GameObject* label = GameObject::Create("Label", field->transform());
    label->AddComponent<UILabel>();
    auto* input = field->AddComponent<UIInput>();
    input->characterLimit = 3;
    input->OnUISelect(true);
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "ab", sizeof(e.text.text));
    Push(e);
    SDL_strlcpy(e.text.text, "cd", sizeof(e.text.text));
    Push(e);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    Push(key);
    Step();
    // The limit of 3 cuts "ab" and "cd" to "abc", and backspace leaves "ab". Without the limit it
    // would be "abc", so this shows that the limit holds and that the three events of one frame
    // are handled in order.
    EXPECT_EQ(input->value(), "ab");
}

}  // namespace
}  // namespace engine
