#pragma once

namespace engine {

// Registers the view layer with the engine: every widget, tween, rendering and audio component
// by name in the ComponentRegistry, and the content loaders for pictures (.png), atlases and
// sprite catalogues (.json) and sounds (.wav, .ogg; lengths only until a backend installs a
// decoder). Safe to call more than once.
class ViewModule {
public:
    static void Init();
};

}  // namespace engine
