#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Drives the engine in tests: a fresh engine and fresh game instances (ProcessInstances) on construction
// and again on destruction, frames stepped with an exact dt (1/32 s unless told otherwise), waits
// measured in frames or simulated seconds only.
class TestDriver {
public:
    static constexpr double kDefaultDt = 1.0 / 32.0;

    TestDriver();
    ~TestDriver();
    TestDriver(const TestDriver&) = delete;
    TestDriver& operator=(const TestDriver&) = delete;

    // An empty scene.
    void Boot();
    // Loads a registered level and steps until it is in place; false (logged) when it is unknown or does
    // not finish within maxFrames.
    bool Boot(const std::string& levelName, int maxFrames = 100);
    // Builds the scene from JSON text (see ObjectTree) and returns its roots.
    std::vector<GameObject*> BootJson(std::string_view sceneJson, std::string_view source = "test scene");

    void Step(int frames = 1, double dt = kDefaultDt);
    // Steps until pred() holds (checked before each frame); false when maxFrames frames ran without it.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames, double dt = kDefaultDt);
    // The same with the limit in simulated (unscaled) seconds.
    bool RunUntilSeconds(const std::function<bool()>& pred, double maxSeconds, double dt = kDefaultDt);
    // Steps for `seconds` of unscaled simulated time (rounded up to whole frames).
    void RunFor(double seconds, double dt = kDefaultDt);

    // An active object by path from the scene root (GameObject::Find).
    GameObject* Find(std::string_view path) const;
    // "root/child/..." from a root through children, inactive objects included.
    GameObject* FindAny(std::string_view path) const;

    int framesStepped() const { return frames_; }

private:
    int frames_ = 0;
};

}  // namespace engine
