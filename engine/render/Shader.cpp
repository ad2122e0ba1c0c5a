/*
 * Builds a shader from its JSON description, either a plain copy or a blur with a radius. A
 * description that doesn't fit gives nullptr, not an exception, in the cases checked here.
 */
#include "engine/render/Shader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {
constexpr int kMaxRadius = 16;
}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    return Resources::Load<Shader>("shaders/" + name);
}

std::shared_ptr<Shader> Shader::FromJson(std::string name, const nlohmann::json& j) {
    if (!j.is_object()) return nullptr;
    const std::string effect = j.value("effect", std::string());
    // A copy has radius 0, whatever radius the description carries.
    if (effect == "copy") return std::make_shared<Shader>(std::move(name), Effect::Copy, 0);
    if (effect != "blur") {
        Log::Error("Shader " + name + ": unknown effect '" + effect + "'");
        return nullptr;
    }
    const auto r = j.find("radius");
    // The order matters: the entry must exist before it is read, and be an integer before
    // get<int>, which throws on text. A radius of 2.5 is refused, not rounded.
    if (r == j.end() || !r->is_number_integer() || r->get<int>() < 1 || r->get<int>() > kMaxRadius) {
        Log::Error("Shader " + name + ": a blur needs a radius of 1 to " + std::to_string(kMaxRadius));
        return nullptr;
    }
    return std::make_shared<Shader>(std::move(name), Effect::Blur, r->get<int>());
}

}  // namespace engine
