/*
 * Loads atlases from JSON and checks which picture file a sprite is drawn from, for a single image
 * and for a list of pages. A sprite with a bad page costs only itself, while a bad page list costs
 * the whole atlas: FromJson then returns null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Atlas.h"

namespace engine {
namespace {

// Each sprite's picture as the atlas resolves it, by name; "-" for a sprite left out.
TEST(AtlasTest, SpritesResolveToThePictureOfTheirPage) {
    struct Case {
        const char* what;
        const char* doc;
        std::vector<std::string> pages;
        std::vector<std::pair<std::string, std::string>> images;
    };
    // A sprite that names no page uses the first one. Relative names are joined to the folder
    // given to FromJson, here "Atlas", while "/abs/ui_2.png" stays as it is.
    const Case cases[] = {
        {"one picture", R"({"image": "ui.png", "sprites": {"a": [0, 0, 4, 4], "b": {"rect": [4, 0, 4, 4]}}})",
         {"Atlas/ui.png"},
         {{"a", "Atlas/ui.png"}, {"b", "Atlas/ui.png"}}},
        {"pages",
         R"({"pages": ["ui.png", "ui_big.png"], "sprites": {"a": [0, 0, 4, 4],
             "big": {"rect": [2, 2, 300, 300], "page": 1}, "nine": {"rect": [0, 0, 9, 9], "border": [3, 3, 3, 3], "page": 0}}})",
         {"Atlas/ui.png", "Atlas/ui_big.png"},
         {{"a", "Atlas/ui.png"}, {"big", "Atlas/ui_big.png"}, {"nine", "Atlas/ui.png"}}},
        {"a page past the list, or not a count, leaves its sprite out",
         R"({"pages": ["ui.png", "/abs/ui_2.png"], "sprites": {"a": {"rect": [0, 0, 4, 4], "page": 2},
             "b": {"rect": [0, 0, 4, 4], "page": -1}, "c": {"rect": [0, 0, 4, 4], "page": "1"},
             "d": {"rect": [0, 0, 4, 4], "page": 1}}})",
         {"Atlas/ui.png", "/abs/ui_2.png"},
         {{"a", "-"}, {"b", "-"}, {"c", "-"}, {"d", "/abs/ui_2.png"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto atlas = Atlas::FromJson("ui", nlohmann::json::parse(c.doc), "Atlas");
        ASSERT_NE(atlas, nullptr);
        EXPECT_EQ(atlas->Pages(), c.pages);
        for (const auto& [name, image] : c.images) {
            const Atlas::Sprite* s = atlas->Find(name);
            // Find returns null for a sprite left out. With two pages, 2, -1 and the string "1"
            // are refused, and the number 1 is the last valid page.
            EXPECT_EQ(s ? atlas->ImagePath(*s) : std::string("-"), image) << name;
        }
    }
}

TEST(AtlasTest, APageListThatIsEmptyOrNotOfNamesIsNoAtlas) {
    // In the last document sprite "a" would sit on page 0, which has a proper name, yet the 3
    // beside it is enough to reject the list.
    for (const char* doc : {R"({"pages": [], "sprites": {"a": [0, 0, 4, 4]}})",
                            R"({"pages": "ui.png", "sprites": {"a": [0, 0, 4, 4]}})",
                            R"({"pages": ["ui.png", 3], "sprites": {"a": [0, 0, 4, 4]}})"}) {
        EXPECT_EQ(Atlas::FromJson("ui", nlohmann::json::parse(doc), "Atlas"), nullptr) << doc;
    }
}

}  // namespace
}  // namespace engine
