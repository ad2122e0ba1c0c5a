// Prefab files: nothing throws, a template is built only from an object with a name, and an
// instance of it has the template's shape.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTree.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/TreeShape.h"

// The builder's result is checked against a separate JSON parse of the same text, then a copy is
// instantiated, compared with the template and stepped before both are destroyed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    FuzzEngine& engine = FuzzEngine::Get();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::GameObject* tmpl = engine::ObjectTree::BuildTemplateText(text, "fuzz prefab");
    if (tmpl == nullptr) return 0;
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // catches before any member is looked up.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    FUZZ_CHECK(!doc.is_discarded() && doc.is_object(), "a template comes from one object");
    FUZZ_CHECK(doc.contains("name") && doc["name"].is_string() && doc["name"] == tmpl->name(),
               "the template has the file's name");
    engine::GameObject* copy = engine::Instantiate(*tmpl);
    FUZZ_CHECK(copy != nullptr, "a template instantiates");
    FUZZ_CHECK(TreeShape::Of(*copy) == TreeShape::Of(*tmpl), "an instance has the template's shape");
    engine.StepUntil([] { return false; }, 2);
    // The engine is kept between runs, so the copy and the template are both destroyed here to
    // keep objects from piling up.
    engine::DestroyImmediate(copy);
    engine::DestroyImmediate(tmpl);
    return 0;
}
