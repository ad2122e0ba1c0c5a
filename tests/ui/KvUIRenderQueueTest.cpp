/*
 * Builds an effect below a UI panel and checks which layer, render queue and sorting order
 * KvUIRenderQueue leaves on it and its children. The layer reaches every object, the order every
 * renderer, and the queue just those materials that share an object with a renderer.
 */
#include "ui/KvUIRenderQueue.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestDriver.h"
#include "flow/GameModule.h"

namespace {

// An effect under a panel on the UI layer: a sprite with two materials, a line child, a child
// with a material but no renderer, and a renderer without a material deeper down.
const char* kEffect = R"({"objects": [{"name": "panel", "layer": "UI", "components": [{"type": "UIPanel"}],
    "children": [{"name": "fx", "components": [
        {"type": "SpriteRenderer", "sortingOrder": 4},
        {"type": "Material", "name": "glow", "renderQueue": 3100},
        {"type": "Material", "name": "spark"},
        {"type": "KvUIRenderQueue", "renderQueue": 3002, "sortingOrder": 7}],
      "children": [
        {"name": "trail", "components": [{"type": "LineRenderer"}, {"type": "Material"}],
         "children": [{"name": "tip", "components": [{"type": "SpriteRenderer", "sortingOrder": -2}]}]},
        {"name": "holder", "components": [{"type": "Material", "renderQueue": 10}]}]}]}]})";

}  // namespace

TEST(KvUIRenderQueue, PutsEveryRendererBelowItOnThePanelsLayerQueueAndOrder) {
    engine::TestDriver driver;
    GameModule::Register();
    driver.BootJson(kEffect);
    // Two frames give the component time to apply its values.
    driver.Step(2);
    int ui = engine::LayerMask::NameToLayer("UI");
    for (const char* path : {"panel/fx", "panel/fx/trail", "panel/fx/trail/tip", "panel/fx/holder"})
        EXPECT_EQ(driver.FindAny(path)->layer(), ui) << path;
    engine::GameObject* fx = driver.FindAny("panel/fx");
    // Both materials are covered: glow loses its own 3100, and spark, which set no queue, gets
    // 3002 as well.
    for (engine::Material* m : fx->GetComponents<engine::Material>())
        EXPECT_EQ(m->renderQueue, 3002) << m->name;
    EXPECT_EQ(driver.FindAny("panel/fx/trail")->GetComponent<engine::Material>()->renderQueue, 3002);
    // A material on an object without a renderer belongs to nothing drawn.
    EXPECT_EQ(driver.FindAny("panel/fx/holder")->GetComponent<engine::Material>()->renderQueue, 10);
    EXPECT_EQ(fx->GetComponent<engine::SpriteRenderer>()->sortingOrder, 7);
    EXPECT_EQ(driver.FindAny("panel/fx/trail")->GetComponent<engine::LineRenderer>()->sortingOrder, 7);
    // The tip has a renderer but no material; its order goes from -2 to 7 all the same.
    EXPECT_EQ(driver.FindAny("panel/fx/trail/tip")->GetComponent<engine::SpriteRenderer>()->sortingOrder, 7);
    // Applied once: later changes stay until UpdateOne is called again.
    fx->GetComponent<engine::SpriteRenderer>()->sortingOrder = 1;
    driver.Step(2);
    EXPECT_EQ(fx->GetComponent<engine::SpriteRenderer>()->sortingOrder, 1);
    // UpdateOne runs the pass again at once, with no frame in between.
    fx->GetComponent<KvUIRenderQueue>()->UpdateOne();
    EXPECT_EQ(fx->GetComponent<engine::SpriteRenderer>()->sortingOrder, 7);
}

// Without a renderer on the object its material keeps queue 42, just as holder keeps 10 above. The
// parent has no UIPanel here, and the layer is taken on all the same.
TEST(KvUIRenderQueue, OnAnObjectWithoutRenderersChangesOnlyItsLayer) {
    engine::TestDriver driver;
    GameModule::Register();
    driver.BootJson(R"({"objects": [{"name": "panel", "layer": "UI", "children": [
        {"name": "empty", "components": [{"type": "Material", "renderQueue": 42}, {"type": "KvUIRenderQueue"}]}]}]})");
    driver.Step(2);
    engine::GameObject* empty = driver.FindAny("panel/empty");
    EXPECT_EQ(empty->layer(), engine::LayerMask::NameToLayer("UI"));
    EXPECT_EQ(empty->GetComponent<engine::Material>()->renderQueue, 42);
}
