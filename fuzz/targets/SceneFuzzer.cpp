// Scene files: nothing throws, the roots built are the file's well-formed objects in file order, and
// the scene lives through a few frames.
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

// The scene is built first, then the same text is parsed separately and the roots are matched
// against its objects in one forward pass.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    FuzzEngine& engine = FuzzEngine::Get();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto roots = engine::ObjectTree::BuildSceneText(text, "fuzz scene");

    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        FUZZ_CHECK(roots.empty(), "malformed JSON builds nothing");
        return 0;
    }
    // The list is either the whole document, when it is an array, or the "objects" member of an
    // object; otherwise the pointer stays null and a single root fails the check.
    const nlohmann::json* objects = doc.is_array() ? &doc : nullptr;
    if (doc.is_object() && doc.contains("objects")) objects = &doc["objects"];
    // This index only moves forward. If the file holds A, a number and B, roots A and B match at 0
    // and 2, while B before A fails.
    size_t next = 0;
    for (engine::GameObject* root : roots) {
        FUZZ_CHECK(root != nullptr, "a built root is there");
        FUZZ_CHECK(objects != nullptr && objects->is_array(), "roots come from the file's objects");
        // The next object of the file with this name.
        while (next < objects->size() &&
               !((*objects)[next].is_object() && (*objects)[next].contains("name") &&
                 (*objects)[next]["name"] == root->name())) {
            ++next;
        }
        FUZZ_CHECK(next < objects->size(), "every root is one of the file's objects, in file order");
        // Stepping past the match means two roots of the same name need two objects in the file.
        ++next;
    }
    engine.StepUntil([] { return false; }, 2);
    for (engine::GameObject* root : roots) engine::DestroyImmediate(root);
    return 0;
}
