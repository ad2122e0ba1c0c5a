#pragma once

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A screen handler's look-ups below its panel: a missing panel, child or label is logged with the
// screen's and the handler's names, and the step is skipped.
class PanelChild {
public:
    PanelChild(const char* screen, engine::Transform* panel, const char* caller)
        : screen_(screen), panel_(panel), caller_(caller) {}

    engine::GameObject* Find(const std::string& path) const;
    void SetActive(const std::string& path, bool active) const;
    void SetText(const std::string& path, const std::string& text) const;

private:
    void Missing(const std::string& what) const;

    const char* screen_;
    engine::Transform* panel_;
    const char* caller_;
};
