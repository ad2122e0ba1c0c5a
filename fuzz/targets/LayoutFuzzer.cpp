// Panel layouts: a layout builds as a template, shows under the interface root with the template's
// shape, and lives through a few frames of layout and drawing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTree.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/TreeShape.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    FuzzEngine& engine = FuzzEngine::Get();
    static engine::GameObject* root = [] {
        engine::GameObject* go = engine::GameObject::Create("UI Root");
        go->AddComponent<engine::UIRoot>();
        go->AddComponent<engine::UICamera>();
        return go;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::GameObject* tmpl = engine::ObjectTree::BuildTemplateText(text, "fuzz layout");
    if (tmpl == nullptr) return 0;
    engine::GameObject* panel = engine::Instantiate(*tmpl, root->transform());
    FUZZ_CHECK(panel != nullptr, "a layout instantiates");
    FUZZ_CHECK(TreeShape::Of(*panel) == TreeShape::Of(*tmpl), "a shown layout has the template's shape");
    engine.StepUntil([] { return false; }, 3);
    engine::DestroyImmediate(panel);
    engine::DestroyImmediate(tmpl);
    return 0;
}
