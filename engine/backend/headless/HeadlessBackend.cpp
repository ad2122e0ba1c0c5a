/*
 * Draws each frame into a kept DrawList by running the scene renderer at the pretended size.
 * EndFrame and Redraw share that path, but only EndFrame counts a frame. Sounds and opened pages
 * are read from AudioDevice and WebLink, not stored here.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/audio/AudioDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/WebLink.h"

namespace engine {

HeadlessBackend::HeadlessBackend(int width, int height) : width_(width), height_(height) {
    Screen::SetSize(width_, height_);
    WebLink::SetHandler(nullptr);
}

void HeadlessBackend::EndFrame() {
    Redraw();
    ++frames_;
}

const DrawList& HeadlessBackend::Redraw() {
    Screen::SetSize(width_, height_);
    SceneRenderer::Render(list_, width_, height_);
    return list_;
}

void HeadlessBackend::Resize(int width, int height) {
    // A side of zero or less keeps its old value: Resize(800, 0) on 1280 x 720 gives 800 x 720.
    if (width > 0) width_ = width;
    if (height > 0) height_ = height;
    Screen::SetSize(width_, height_);
}

const AudioRecorder& HeadlessBackend::sounds() const {
    return AudioDevice::Current().Recorder();
}

const std::vector<std::string>& HeadlessBackend::openedUrls() const {
    return WebLink::opened();
}

}  // namespace engine
