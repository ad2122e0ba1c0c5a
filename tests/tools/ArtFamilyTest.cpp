/*
 * Checks in process how a JSON family description becomes named SVG pictures, how colour tokens
 * resolve and what the atlas packer refuses. The family tests expand an inline description against
 * the fixture style and search the SVG text for fragments, so they depend on the exact spelling of
 * the output, down to quotes and spaces. The token and packer tests build their input in memory
 * and need no fixture.
 */
#include "tools/art/ArtFamily.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/art/ArtStyle.h"
#include "tools/art/ArtTokens.h"
#include "tools/art/AtlasPacker.h"

namespace {

using nlohmann::json;

ArtStyle FixtureStyle() {
    return ArtStyle::Load(std::filesystem::path(SHELTER_TEST_DATA) / "art" / "fixture");
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ArtFamily, VariantsNameEveryMemberAndTheirColoursWin) {
    // One member times two variants gives two pictures. For q1 the tier colour goes from ink
    // (family) to blue (member) to red (variant); the second variant sets no colour, so blue
    // stays, and {member} in its name becomes frame.
    const json d = json::parse(R"({
        "size": [20, 10], "border": [4, 2, 4, 2],
        "colours": {"tier": "ink"},
        "parts": {"box": "<rect width='20' height='10' fill='{tier}'/>"},
        "members": [{"name": "frame", "colours": {"tier": "blue"}, "layers": [{"part": "box"}]}],
        "variants": [{"name": "q1", "colours": {"tier": "red"}}, {"name": "{member}_plain"}]})");
    const auto pictures = ArtFamily::Expand(d, FixtureStyle(), "quality");
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].name, "q1");
    EXPECT_TRUE(Has(pictures[0].svg, "fill='#d03030'"));
    EXPECT_EQ(pictures[1].name, "frame_plain");
    EXPECT_TRUE(Has(pictures[1].svg, "fill='#3050d0'"));      // the member's own colour without a variant one
    EXPECT_TRUE(Has(pictures[1].svg, "<circle id=\"dot\""));  // the shared shapes are pasted in
    // The border is carried inside the SVG text and read back from there: 4 on the left and right,
    // 2 at the top and bottom.
    const ArtStyle::Border b = ArtStyle::ReadBorder(pictures[0].svg, "q1");
    EXPECT_EQ(b.left, 4);
    EXPECT_EQ(b.top, 2);
    EXPECT_EQ(b.right, 4);
    EXPECT_EQ(b.bottom, 2);
}

TEST(ArtFamily, ActionsWriteNumberedFramesBetweenKeyPoses) {
    // Four frames fall at 0, 0.25, 0.5 and 0.75 of the loop. Frame 1 is halfway between the keys
    // at 0 and 0.5, so it has half of rotate 40 and y 2, which is rotate(20 ...) and translate(0
    // 1). The pivot [1, 2] becomes the centre of the rotation.
    const json d = json::parse(R"({
        "size": [10, 10],
        "parts": {"arm": "<path d='M0 0 H5'/>"},
        "members": [{"name": "walker", "layers": [{"part": "arm", "pivot": [1, 2]}]}],
        "actions": {"walk": {"frames": 4, "ease": "linear",
                             "keys": [{"at": 0, "pose": {"arm": {"rotate": 0}}},
                                      {"at": 0.5, "pose": {"arm": {"rotate": 40, "y": 2}}}]}}})");
    const auto pictures = ArtFamily::Expand(d, FixtureStyle(), "walker");
    ASSERT_EQ(pictures.size(), 4u);
    for (int f = 0; f < 4; ++f) EXPECT_EQ(pictures[f].name, "walker_walk" + std::to_string(f));
    // The closing quote right after the translation shows that a rotation of 0 is left out.
    EXPECT_TRUE(Has(pictures[0].svg, "translate(0 0)\""));
    EXPECT_TRUE(Has(pictures[1].svg, "translate(0 1) rotate(20 1 2)"));
    EXPECT_TRUE(Has(pictures[2].svg, "translate(0 2) rotate(40 1 2)"));
    // The loop runs back to the first key: three quarters of the way is halfway back.
    EXPECT_TRUE(Has(pictures[3].svg, "translate(0 1) rotate(20 1 2)"));
}

TEST(ArtFamily, FaultsNameTheDescription) {
    struct Case {
        const char* description;
        const char* says;
    };
    const Case cases[] = {
        {R"({"size": [1, 1], "parts": {}, "members": [{"name": "a", "layers": [{"part": "nope"}]}]})",
         "nope"},
        {R"({"size": [1, 1], "parts": {"p": "<g/>"}, "members": [{"name": "a"}, {"name": "a"}]})",
         "two pictures named a"},
        {R"({"size": [1, 1], "parts": {"p": "<g fill='{nocolour}'/>"}, "members": [{"name": "a", "layers": [{"part": "p"}]}]})",
         "{nocolour}"},
        {R"({"parts": {}, "members": []})", "needs size"},
    };
    for (const Case& c : cases) {
        try {
            ArtFamily::Expand(json::parse(c.description), FixtureStyle(), "icons.family.json");
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.description;
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(Has(e.what(), "icons.family.json")) << e.what();
            EXPECT_TRUE(Has(e.what(), c.says)) << e.what();
        }
    }
}

TEST(ArtTokens, ChainsResolveAndLoopsAreRefused) {
    ArtTokens t;
    // accent leads through lamp to the colour, while a and b lead to each other. Merge accepts the
    // loop; it is refused when a is resolved.
    t.Merge(json::parse(R"({"accent": "lamp", "lamp": "#f0b63c", "a": "b", "b": "a", "w": 3})"), "palette");
    // A number is pasted as its text, and braces around words with spaces are not a token and stay
    // as they are.
    EXPECT_EQ(t.Substitute("fill='{accent}' stroke-width='{w}' {not a token}", "x"),
              "fill='#f0b63c' stroke-width='3' {not a token}");
    EXPECT_THROW(t.Resolve("a", "x"), std::runtime_error);
    EXPECT_THROW(t.Substitute("{missing}", "x"), std::runtime_error);
}

TEST(AtlasPacker, RefusesRepeatedNamesAndBordersWiderThanThePicture) {
    PngImage image;
    image.width = 8;
    image.height = 8;
    image.rgba.assign(8 * 8 * 4, 255);
    AtlasPacker packer;
    packer.Add("a", image, {});
    EXPECT_THROW(packer.Add("a", image, {}), std::runtime_error);
    // Each border side alone fits the 8 pixel width, but 5 + 4 = 9 does not.
    EXPECT_THROW(packer.Add("b", image, {5, 0, 4, 0}), std::runtime_error);
    AtlasPacker small(2, 16);
    PngImage big = image;
    big.width = big.height = 20;
    big.rgba.assign(20 * 20 * 4, 255);
    // Add takes the 20 × 20 picture; the refusal comes from Pack.
    small.Add("big", big, {});
    EXPECT_THROW(small.Pack(), std::runtime_error);
}

}  // namespace
