#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A named picture effect that a blit runs a render texture through. Effects are content: the file
// "shaders/<name>.json" says what the effect does ("blur": a box blur of `radius` pixels each way,
// edges clamped; "copy": the picture unchanged).
class Shader {
public:
    enum class Effect { Copy, Blur };

    Shader(std::string name, Effect effect, int radius)
        : name_(std::move(name)), effect_(effect), radius_(radius) {}

    // The effect of that name; nullptr (logged by the content store) when there is no such file.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // From the file's JSON; nullptr for an unknown effect or a radius outside 1..16.
    static std::shared_ptr<Shader> FromJson(std::string name, const nlohmann::json& j);

    const std::string& name() const { return name_; }
    Effect effect() const { return effect_; }
    int radius() const { return radius_; }

private:
    std::string name_;
    Effect effect_;
    int radius_;
};

}  // namespace engine
