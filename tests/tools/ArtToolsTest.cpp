// Runs the built art tools on a fixture folder the way the build runs them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/art/PngImage.h"

namespace {

namespace fs = std::filesystem;

// Found from the running binary in <build>/tests, so the working directory does not matter.
fs::path ToolsDir() {
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "tools";
}
fs::path Fixture() {
    return fs::path(SHELTER_TEST_DATA) / "art" / "fixture";
}

// A file that cannot be opened gives an empty string, not an error, so a tool's status should be
// asserted before its output is compared.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The exit code, or -1 if the command did not exit normally, and all that was written to stderr.
struct ToolRun {
    int status;
    std::string err;
};

struct Rect {
    int x, y, w, h;
};

// A sprite is a bare [x, y, w, h] array, or an object with that array under "rect" when it also
// carries a border or a page.
Rect ReadRect(const nlohmann::json& sprite) {
    const nlohmann::json& r = sprite.is_object() ? sprite.at("rect") : sprite;
    return {r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()};
}

class ArtTools : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"artgen", "atlaspack"})
            ASSERT_TRUE(fs::exists(ToolsDir() / tool)) << "not built: " << (ToolsDir() / tool);
        dir_ = fs::temp_directory_path() / ("art_tools_test_" + std::to_string(::getpid()));
        // An earlier process with the same id may have left its folder behind, and old pictures
        // there would spoil the checks for files that must not exist.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Runs the tool through the shell and waits for it. Each argument is put in single quotes, so
    // spaces survive, but an argument must not contain a single quote itself.
    ToolRun Run(const std::string& tool, const std::vector<std::string>& args) {
        std::string command = "'" + (ToolsDir() / tool).string() + "'";
        for (const auto& a : args) command += " '" + a + "'";
        // The same file is overwritten by each run, so its text is read into the result before
        // returning.
        const fs::path err = dir_ / "stderr";
        command += " 2>'" + err.string() + "'";
        const int raw = std::system(command.c_str());
        // system returns a wait status, not the exit code, so the code has to be extracted from
        // it.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(err)};
    }

    // The expanded copy goes beside the picture, where the packer looks for its border.
    ToolRun Draw(const std::string& name, const std::string& work = "") {
        return Run("artgen",
                   {"picture", Fixture().string(), (Fixture() / "pictures" / (name + ".svg")).string(),
                    Png(name), (dir_ / (work.empty() ? name + ".svg" : work)).string()});
    }
    std::string Png(const std::string& name) const { return (dir_ / (name + ".png")).string(); }

    // A failed assertion here returns from DrawAll only; the calling test goes on.
    void DrawAll() {
        for (const char* name : {"panel", "dot", "bar"}) {
            ToolRun r = Draw(name);
            ASSERT_EQ(r.status, 0) << name << ": " << r.err;
        }
    }

    fs::path dir_;
};

TEST_F(ArtTools, ThreePicturesPackWithoutOverlapKeepingPixelsBordersAndEdges) {
    DrawAll();
    const fs::path atlasPng = dir_ / "kit.png", atlasJson = dir_ / "kit_atlaspkg.json";
    ToolRun pack =
        Run("atlaspack", {atlasPng.string(), atlasJson.string(), Png("panel"), Png("dot"), Png("bar")});
    ASSERT_EQ(pack.status, 0) << pack.err;

    const nlohmann::json doc = nlohmann::json::parse(ReadAll(atlasJson));
    EXPECT_EQ(doc.at("image"), "kit.png");
    const nlohmann::json& sprites = doc.at("sprites");
    ASSERT_EQ(sprites.size(), 3u);
    // Only the panel has a border, so only its entry is an object; the other two stay bare arrays.
    EXPECT_EQ(sprites.at("panel").at("border"), nlohmann::json({10, 8, 10, 8}));
    EXPECT_TRUE(sprites.at("dot").is_array());
    EXPECT_TRUE(sprites.at("bar").is_array());

    const PngImage atlas = PngImage::Read(atlasPng);
    // Has to match the padding the packer uses when it is run without options.
    const int padding = 2;
    std::vector<std::pair<std::string, Rect>> placed;
    for (const char* name : {"panel", "dot", "bar"}) {
        // The rectangle covers the picture without its padding, so it starts at 2 or later and
        // leaves 2 pixels free on the far sides as well.
        const Rect r = ReadRect(sprites.at(name));
        const PngImage source = PngImage::Read(Png(name));
        ASSERT_EQ(r.w, source.width) << name;
        ASSERT_EQ(r.h, source.height) << name;
        ASSERT_GE(r.x, padding);
        ASSERT_GE(r.y, padding);
        ASSERT_LE(r.x + r.w + padding, atlas.width) << name;
        ASSERT_LE(r.y + r.h + padding, atlas.height) << name;
        // The picture itself, and its padding filled with the nearest edge pixel.
        for (int y = -padding; y < r.h + padding; ++y)
            for (int x = -padding; x < r.w + padding; ++x) {
                // Clamping maps each padding pixel to the nearest picture pixel: x = -2 and x = -1
                // both read column 0, and x = r.w + 1 reads column r.w - 1. Corners repeat the
                // corner pixel.
                const int sx = std::clamp(x, 0, r.w - 1), sy = std::clamp(y, 0, r.h - 1);
                ASSERT_TRUE(std::equal(source.At(sx, sy), source.At(sx, sy) + 4, atlas.At(r.x + x, r.y + y)))
                    << name << " at " << x << "," << y;
            }
        placed.push_back({name, r});
    }
    // Cells (picture plus padding) never overlap.
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Rect& a = placed[i].second;
            const Rect& b = placed[j].second;
            // Both cells bring their own padding, so the gap between two pictures is at least 4
            // pixels. A picture 10 wide at x = 2 allows a right-hand neighbour from x = 2 + 10 + 4
            // = 16. Being apart along one axis is enough.
            const bool apart = a.x + a.w + 2 * padding <= b.x || b.x + b.w + 2 * padding <= a.x ||
                               a.y + a.h + 2 * padding <= b.y || b.y + b.h + 2 * padding <= a.y;
            EXPECT_TRUE(apart) << placed[i].first << " and " << placed[j].first;
        }

    // The palette and the shared shapes reached the pictures: the accent token names red, the dot is
    // the shared blue circle on a red square.
    const PngImage panel = PngImage::Read(Png("panel")), dot = PngImage::Read(Png("dot"));
    EXPECT_EQ(panel.At(20, 15)[0], 0xd0);
    EXPECT_EQ(panel.At(20, 15)[2], 0x30);
    // The centre lies in the blue circle, while the corner lies outside it and shows the red
    // square.
    EXPECT_EQ(dot.At(6, 6)[2], 0xd0);
    EXPECT_EQ(dot.At(0, 0)[0], 0xd0);
}

// Pictures naming a page share it, a picture over 512 × 512 pixels that names none gets a page of its
// own, the rest go on the main page; each page is as small as its cells, and the description says
// which page each sprite is on.
TEST_F(ArtTools, PicturesGoOnThePagesTheyNameEachPageNoLargerThanItsCells) {
    struct Picture {
        const char* name;
        int width, height;
        const char* page;  // data-page of the SVG beside the picture; nullptr for none
        const char* file;  // the page it ends on
    };
    // The limit is on the area, not the sides: big is only 500 high, but 530 × 500 = 265000 is
    // more than 512 × 512 = 262144, so it gets a page of its own. bigtoo is larger still, yet it
    // names a page and stays on it.
    const Picture pictures[] = {{"a", 10, 10, nullptr, "kit.png"},
                                {"b", 12, 8, nullptr, "kit.png"},
                                {"p1", 20, 20, "leaders", "kit_leaders.png"},
                                {"p2", 16, 30, "leaders", "kit_leaders.png"},
                                {"big", 530, 500, nullptr, "kit_big.png"},
                                {"bigtoo", 600, 480, "leaders", "kit_leaders.png"}};
    // The two outputs come first, the picture and then its description; the pictures to pack
    // follow.
    std::vector<std::string> args = {(dir_ / "kit.png").string(), (dir_ / "kit_atlaspkg.json").string()};
    for (const Picture& p : pictures) {
        PngImage image;
        image.width = p.width;
        image.height = p.height;
        image.rgba.resize(static_cast<size_t>(p.width) * p.height * 4);
        // The value wraps at 256. Neighbouring pixels differ and the width shifts the pattern, so
        // a picture that is moved or swapped shows up in the comparison.
        for (size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = static_cast<std::uint8_t>(i * 7 + p.width);
        image.Write(Png(p.name));
        // The packer finds the page name in the SVG with the same stem as the PNG. The temporary
        // stream closes with the statement, so the file is complete before the tool runs.
        std::ofstream(dir_ / (std::string(p.name) + ".svg"))
            << "<svg xmlns='http://www.w3.org/2000/svg'" << (p.page ? std::string(" data-page='") + p.page + "'" : "")
            << " width='" << p.width << "' height='" << p.height << "'></svg>";
        args.push_back(Png(p.name));
    }
    ToolRun pack = Run("atlaspack", args);
    ASSERT_EQ(pack.status, 0) << pack.err;

    const nlohmann::json doc = nlohmann::json::parse(ReadAll(dir_ / "kit_atlaspkg.json"));
    // With more than one page the description lists "pages" in place of the single "image".
    EXPECT_FALSE(doc.contains("image"));
    const nlohmann::json files = doc.at("pages");
    // The main page has index 0; sprites refer to the other pages by their position in this list.
    ASSERT_EQ(files, nlohmann::json({"kit.png", "kit_big.png", "kit_leaders.png"}));
    const int padding = 2;
    std::vector<int> right(files.size()), bottom(files.size());
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.name);
        const nlohmann::json& sprite = doc.at("sprites").at(p.name);
        const size_t page = sprite.is_object() ? sprite.value("page", size_t{0}) : 0;
        ASSERT_LT(page, files.size());
        EXPECT_EQ(files[page], p.file);
        // None of these pictures has a border, so an entry is an object only when it has to name a
        // page other than 0.
        EXPECT_EQ(sprite.is_object(), page != 0);
        const Rect r = ReadRect(sprite);
        const PngImage atlas = PngImage::Read(dir_ / p.file), source = PngImage::Read(Png(p.name));
        ASSERT_EQ(r.w, source.width);
        ASSERT_EQ(r.h, source.height);
        ASSERT_LE(r.x + r.w + padding, atlas.width);
        ASSERT_LE(r.y + r.h + padding, atlas.height);
        // Compares a whole row at once, four bytes for each pixel.
        for (int y = 0; y < r.h; ++y)
            ASSERT_TRUE(std::equal(source.At(0, y), source.At(0, y) + 4 * r.w, atlas.At(r.x, r.y + y))) << "row " << y;
        // Keeps the farthest edge of the cells on each page, with the trailing padding. The loop
        // over the pages below then asks for exactly this size, so a page with unused space at its
        // right or bottom fails.
        right[page] = std::max(right[page], r.x + r.w + padding);
        bottom[page] = std::max(bottom[page], r.y + r.h + padding);
    }
    for (size_t page = 0; page < files.size(); ++page) {
        const PngImage atlas = PngImage::Read(dir_ / files[page].get<std::string>());
        EXPECT_EQ(atlas.width, right[page]) << files[page];
        EXPECT_EQ(atlas.height, bottom[page]) << files[page];
    }

    // A page name that is not a plain word fails the pack naming the picture.
    std::ofstream(dir_ / "a.svg") << "<svg xmlns='http://www.w3.org/2000/svg' data-page='../x' width='10' height='10'></svg>";
    pack = Run("atlaspack", args);
    EXPECT_NE(pack.status, 0);
    EXPECT_NE(pack.err.find("a.svg"), std::string::npos) << pack.err;
}

TEST_F(ArtTools, SamePicturesInAnyOrderGiveIdenticalBytes) {
    DrawAll();
    ASSERT_EQ(Run("atlaspack", {(dir_ / "a.png").string(), (dir_ / "a.json").string(), Png("panel"),
                                Png("dot"), Png("bar")})
                  .status,
              0);
    // An argument starting with @ names a list file with one picture on each line. The order
    // differs from the first run, so equal output shows that the order of the input does not
    // matter.
    std::ofstream(dir_ / "list.txt") << Png("bar") << "\n" << Png("panel") << "\n" << Png("dot") << "\n";
    ASSERT_EQ(Run("atlaspack",
                  {(dir_ / "b.png").string(), (dir_ / "b.json").string(), "@" + (dir_ / "list.txt").string()})
                  .status,
              0);
    EXPECT_EQ(ReadAll(dir_ / "a.png"), ReadAll(dir_ / "b.png"));
    const std::string a = ReadAll(dir_ / "a.json"), b = ReadAll(dir_ / "b.json");
    // Only the sprites are compared, because the descriptions also name their own picture file,
    // a.png or b.png.
    EXPECT_EQ(nlohmann::json::parse(a).at("sprites"), nlohmann::json::parse(b).at("sprites"));
    // Drawn again from the same source: the same bytes.
    const std::string first = ReadAll(Png("panel"));
    ASSERT_EQ(Draw("panel").status, 0);
    EXPECT_EQ(ReadAll(Png("panel")), first);
}

TEST_F(ArtTools, ABrokenSourceFailsNamingItsFileAndLeavesNoPicture) {
    struct Case {
        const char* name;
        const char* says;
    };
    // The three sources fail at different steps: drawing, replacing colour tokens and reading the
    // file.
    for (const Case& c : {Case{"broken", "cannot rasterise"}, Case{"unknown_colour", "{purple}"},
                          Case{"missing", "cannot read"}}) {
        // The expanded copy gets a name unlike the source's, so an error that mentioned only the
        // copy would not pass the file name check below.
        ToolRun r = Draw(c.name, "expanded.svg");
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_NE(r.err.find(std::string(c.name) + ".svg"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(Png(c.name))) << c.name;
        // The temporary file has to be gone too, not just the finished picture.
        EXPECT_FALSE(fs::exists(Png(c.name) + ".tmp")) << c.name;
    }
    // This picture was never drawn; the packer has to name the input it could not use.
    ToolRun pack = Run("atlaspack", {(dir_ / "x.png").string(), (dir_ / "x.json").string(), Png("nothing")});
    EXPECT_EQ(pack.status, 1);
    EXPECT_NE(pack.err.find("nothing.png"), std::string::npos) << pack.err;
}

TEST_F(ArtTools, AFamilyRedrawsOnlyChangedMembersAndDropsRemovedOnes) {
    const fs::path family = dir_ / "marks.family.json", out = dir_ / "out", work = dir_ / "work";
    const fs::path manifest = dir_ / "marks.family.txt";
    // Replaces the whole description. The part is an 8 × 8 square in the member's colour c, with
    // its top left 4 × 4 corner covered in ink.
    const auto write = [&](const std::string& members) {
        std::ofstream(family)
            << R"({"size": [8, 8], "parts": {"sq": "<rect width='8' height='8' fill='{c}'/><rect width='4' height='4' fill='{ink}'/>"},
            "members": [)"
            << members << "]}";
    };
    // Both runs get the same paths, so the second one finds the pictures and the manifest of the
    // first.
    const auto run = [&] {
        return Run("artgen", {"family", Fixture().string(), family.string(), out.string(), work.string(),
                              manifest.string()});
    };
    write(R"({"name": "a", "colours": {"c": "red"}, "layers": [{"part": "sq"}]},
             {"name": "b", "colours": {"c": "blue"}, "layers": [{"part": "sq"}]})");
    ToolRun first = run();
    ASSERT_EQ(first.status, 0) << first.err;
    // The manifest has one picture path on each line, in the order of the members.
    EXPECT_EQ(ReadAll(manifest), (out / "a.png").string() + "\n" + (out / "b.png").string() + "\n");
    // Pixel (6, 6) lies outside the ink corner, so it shows the member's own blue.
    EXPECT_EQ(PngImage::Read(out / "b.png").At(6, 6)[2], 0xd0);
    const auto aTime = fs::last_write_time(out / "a.png");

    // Member a keeps its exact text and b is gone, which tests the unchanged and the removed case
    // in a single run.
    write(R"({"name": "a", "colours": {"c": "red"}, "layers": [{"part": "sq"}]})");
    ToolRun second = run();
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(ReadAll(manifest), (out / "a.png").string() + "\n");
    // Being absent from the manifest is not enough; the old picture itself has to be deleted.
    EXPECT_FALSE(fs::exists(out / "b.png"));
    EXPECT_EQ(fs::last_write_time(out / "a.png"), aTime);  // unchanged, not drawn again
}

}  // namespace
