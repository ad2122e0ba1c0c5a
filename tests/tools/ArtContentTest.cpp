// The built pictures against what the content and the code look up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/art/PngImage.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kContent = SHELTER_CONTENT_DIR;
const fs::path kBuilt = SHELTER_GENERATED_CONTENT_DIR;
const char* const kCommonAtlas = "BuildResData/ResUI/Atlas/common_atlaspkg";

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A content path as the resource store finds it: the source content first, then the built one.
fs::path Find(const std::string& path, const std::string& extension) {
    for (const fs::path& root : {kContent, kBuilt})
        if (fs::exists(root / (path + extension))) return root / (path + extension);
    return {};
}

// The sprites of an atlas, by name, with their rectangles.
std::map<std::string, std::vector<int>> Sprites(const std::string& atlas) {
    std::map<std::string, std::vector<int>> out;
    const fs::path file = Find(atlas, ".json");
    if (file.empty()) return out;
    const json doc = json::parse(ReadAll(file));
    for (const auto& [name, value] : doc.at("sprites").items())
        out[name] = (value.is_object() ? value.at("rect") : value).get<std::vector<int>>();
    return out;
}

// The picture each sprite of an atlas is on, by name.
std::map<std::string, fs::path> SpritePages(const std::string& atlas) {
    std::map<std::string, fs::path> out;
    const fs::path file = Find(atlas, ".json");
    if (file.empty()) return out;
    const json doc = json::parse(ReadAll(file));
    const json pages = doc.contains("pages") ? doc.at("pages") : json::array({doc.at("image")});
    for (const auto& [name, value] : doc.at("sprites").items()) {
        const size_t page = value.is_object() ? value.value("page", size_t{0}) : 0;
        out[name] = file.parent_path() / pages.at(page).get<std::string>();
    }
    return out;
}

// Every (atlas, sprite) and texture a layout or scene names.
void CollectLookups(const json& j, std::set<std::pair<std::string, std::string>>& sprites,
                    std::set<std::string>& textures) {
    if (j.is_object()) {
        // UISprite names its sprite "spriteName", SpriteRenderer "sprite".
        for (const char* key : {"spriteName", "sprite"}) {
            if (j.contains("atlas") && j.contains(key) && j["atlas"].is_string() && j[key].is_string() &&
                !j[key].get<std::string>().empty())
                sprites.insert({j["atlas"].get<std::string>(), j[key].get<std::string>()});
        }
        if (j.contains("type") && j["type"] == "UITexture" && j.contains("texture") &&
            j["texture"].is_string())
            textures.insert(j["texture"].get<std::string>());
        for (const auto& [key, value] : j.items()) CollectLookups(value, sprites, textures);
    } else if (j.is_array()) {
        for (const auto& value : j) CollectLookups(value, sprites, textures);
    }
}

// Distinct colours of a region, counting only pixels not fully transparent; stops at two.
int Colours(const PngImage& image, int x0, int y0, int w, int h) {
    bool seen = false;
    std::uint8_t first[4] = {};
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const std::uint8_t* p = image.At(x, y);
            if (p[3] == 0) continue;
            if (!seen) {
                std::copy(p, p + 4, first);
                seen = true;
            } else if (!std::equal(p, p + 4, first)) {
                return 2;
            }
        }
    return seen ? 1 : 0;
}

TEST(ArtContent, EverySpriteAndTextureTheLayoutsNameIsBuilt) {
    std::set<std::pair<std::string, std::string>> sprites;
    std::set<std::string> textures;
    for (const auto& entry : fs::recursive_directory_iterator(kContent)) {
        if (entry.path().extension() != ".json" ||
            *entry.path().lexically_relative(kContent).begin() == "art")
            continue;
        CollectLookups(json::parse(ReadAll(entry.path()), nullptr, false), sprites, textures);
    }
    // Layouts the build writes (the map screen's, with its world map).
    const fs::path builtLayouts = kBuilt / "BuildResData/ResUI/UIPKG";
    ASSERT_TRUE(fs::exists(builtLayouts / "MapUI_uipkg.json")) << "the build wrote no map layout";
    for (const auto& entry : fs::directory_iterator(builtLayouts)) {
        if (entry.path().extension() == ".json")
            CollectLookups(json::parse(ReadAll(entry.path()), nullptr, false), sprites, textures);
    }
    // Sprites the map screen's code names.
    for (const char* name : {"green", "yellow", "red"})
        sprites.insert({"BuildResData/ResUI/Atlas/map_atlaspkg", name});
    ASSERT_FALSE(sprites.empty());
    for (const auto& [atlas, sprite] : sprites) {
        if (atlas.rfind("engine_samples/", 0) == 0) continue;  // the engine's own hand-made sample
        ASSERT_FALSE(Find(atlas, ".json").empty()) << "no atlas " << atlas;
        EXPECT_TRUE(Sprites(atlas).count(sprite)) << atlas << " has no sprite " << sprite;
    }
    for (const std::string& texture : textures) EXPECT_FALSE(Find(texture, ".png").empty()) << texture;
}

TEST(ArtContent, EveryItemHasItsIconAndEveryQualityItsFrame) {
    std::istringstream table(ReadAll(kContent / "tables" / "ItemConfig.tsv"));
    std::vector<std::string> header;
    int icons = 0;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        if (header.empty()) {
            header = cells;
            continue;
        }
        const size_t column = std::find(header.begin(), header.end(), "icon") - header.begin();
        ASSERT_LT(column, cells.size()) << line;
        // EquipItem.GetIcon: the icon name followed by "_iconpkg", in the icon folder.
        const fs::path icon = Find("ResIcon/" + cells[column] + "_iconpkg", ".png");
        ASSERT_FALSE(icon.empty()) << cells[column];
        const PngImage image = PngImage::Read(icon);
        EXPECT_EQ(image.width, 96) << icon;
        EXPECT_EQ(image.height, 96) << icon;
        ++icons;
    }
    EXPECT_EQ(icons, 31);
    const auto common = Sprites(kCommonAtlas);
    for (const char* q : {"q1", "q2", "q3", "q4", "q5", "q6"}) EXPECT_TRUE(common.count(q)) << q;
}

// Sprites that screens name from code rather than from their layouts.
TEST(ArtContent, TheRoomPicturesAndWeaponBadgesTheScreensSetAreBuilt) {
    const auto common = Sprites(kCommonAtlas);
    for (const char* name : {"1826", "1830", "1832", "1834", "p1", "p2", "p3"})
        EXPECT_TRUE(common.count(name)) << name;
}

TEST(ArtContent, NoBuiltPictureOrSpriteIsBlankOrOneColour) {
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kBuilt)) {
        if (entry.path().extension() != ".png") continue;
        const PngImage image = PngImage::Read(entry.path());
        EXPECT_EQ(Colours(image, 0, 0, image.width, image.height), 2) << entry.path();
        ++pictures;
    }
    EXPECT_GT(pictures, 31);
    const auto sprites = Sprites(kCommonAtlas);
    ASSERT_FALSE(sprites.empty());
    const auto pages = SpritePages(kCommonAtlas);
    std::map<fs::path, PngImage> read;
    for (const auto& [name, r] : sprites) {
        if (name == "white") continue;  // the plain cover that layouts tint
        const fs::path& page = pages.at(name);
        if (!read.count(page)) read[page] = PngImage::Read(page);
        EXPECT_EQ(Colours(read[page], r[0], r[1], r[2], r[3]), 2) << name;
    }
}

// The title draws from the UI kit, but the leader portraits only show on the leader choice: none of
// them is on a page the title's layout draws from. Every page of the kit is built.
TEST(ArtContent, TheTitleDrawsFromNoPageOfTheLeaderPortraits) {
    const auto pages = SpritePages(kCommonAtlas);
    ASSERT_FALSE(pages.empty());
    for (const auto& [name, page] : pages) EXPECT_TRUE(fs::exists(page)) << name << " on " << page;
    std::set<std::pair<std::string, std::string>> title;
    std::set<std::string> textures;
    CollectLookups(json::parse(ReadAll(kContent / "BuildResData/ResUI/UIPKG/LoginUI_uipkg.json")), title, textures);
    std::set<fs::path> titlePages;
    for (const auto& [atlas, sprite] : title)
        if (atlas == kCommonAtlas && pages.count(sprite)) titlePages.insert(pages.at(sprite));
    ASSERT_FALSE(titlePages.empty());
    int portraits = 0;
    // The portraits are the kit's sprites 4117 to 4126.
    for (const auto& [sprite, page] : pages) {
        if (sprite.size() != 4 || sprite < "4117" || sprite > "4126") continue;
        ++portraits;
        EXPECT_FALSE(titlePages.count(page)) << "portrait " << sprite << " is on a page of the title";
    }
    EXPECT_GE(portraits, 9);
}

// The title lettering is held only as large as it is: each language's picture is cut to the box
// of its ink, centred where the full-screen picture was, and the title's widget has the picture's
// size, so the lettering is drawn 1:1 where it always was.
TEST(ArtContent, TheTitleLetteringIsCutToItsInkAndFillsItsWidget) {
    const json layout = json::parse(ReadAll(kContent / "BuildResData/ResUI/UIPKG/LoginUI_uipkg.json"));
    const json* widget = nullptr;
    for (const json& child : layout.at("children"))
        if (child.value("name", "") == "title")
            for (const json& c : child.at("components"))
                if (c.value("type", "") == "UITexture") widget = &c;
    ASSERT_NE(widget, nullptr) << "no title picture in the title's layout";
    int highest = 1 << 30;
    for (const char* name : {"login1_texpkg", "login2_texpkg"}) {
        const fs::path file = Find(std::string("BuildResData/ResUI/Texture/") + name, ".png");
        ASSERT_FALSE(file.empty()) << name << " was not built";
        const PngImage picture = PngImage::Read(file);
        EXPECT_EQ(picture.width, widget->at("width").get<int>()) << name;
        EXPECT_EQ(picture.height, widget->at("height").get<int>()) << name;
        auto inkInColumn = [&](int x) {
            for (int y = 0; y < picture.height; ++y)
                if (picture.At(x, y)[3] != 0) return true;
            return false;
        };
        auto inkInRow = [&](int y) {
            for (int x = 0; x < picture.width; ++x)
                if (picture.At(x, y)[3] != 0) return true;
            return false;
        };
        EXPECT_TRUE(inkInColumn(0)) << name << " has an empty left edge";
        EXPECT_TRUE(inkInColumn(picture.width - 1)) << name << " has an empty right edge";
        int top = 0;
        while (top < picture.height && !inkInRow(top)) ++top;
        highest = std::min(highest, top);
    }
    // One box for both, centred on the screen: it starts where the higher lettering starts.
    EXPECT_LE(highest, 5) << highest << " empty rows above the lettering";
}

TEST(ArtContent, TheCommittedPaletteSheetShowsEveryPaletteColour) {
    const json palette = json::parse(ReadAll(kContent / "art" / "defs" / "palette.json"));
    const PngImage sheet = PngImage::Read(kContent / "art" / "docs" / "palette.png");
    std::map<std::string, int> count;
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "#%02x%02x%02x", sheet.At(x, y)[0], sheet.At(x, y)[1],
                          sheet.At(x, y)[2]);
            ++count[hex];
        }
    for (const auto& [name, value] : palette.items()) {
        const std::string colour = value.get<std::string>();
        if (colour.empty() || colour[0] != '#') continue;  // numbers such as the outline width
        EXPECT_GT(count[colour], 1000) << name << " " << colour << " is not on the sheet";
    }
}

}  // namespace
