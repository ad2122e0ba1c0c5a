/*
 * Writes small content folders to disk and checks what the loader makes of them: single pictures
 * as frames, one JSON file as several sprites, or an empty result for paths it cannot use. The
 * fixture points the resource root at a temporary folder for the length of a test, so the paths
 * given to the loader are relative to that folder.
 */
#include "engine/render/SpriteLoader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/io/Resources.h"
#include "engine/render/Atlas.h"
#include "engine/testing/TempFolder.h"
#include "tests/engine/ui/ViewSceneFixture.h"

namespace engine::testing_view {
namespace {

class SpriteLoaderTest : public ViewScene {
protected:
    void SetUp() override {
        ViewScene::SetUp();
        Resources::SetContentRoot(content.path());
    }
    // The content root is static and outlives the test, so it is reset before the next one starts.
    void TearDown() override {
        Resources::SetContentRoot({});
        ViewScene::TearDown();
    }
    void Write(const std::string& rel, const std::string& bytes) {
        auto p = content.path() / rel;
        std::filesystem::create_directories(p.parent_path());
        // Binary mode keeps the PNG's newline bytes unchanged, and the unnamed stream closes the
        // file at the end of the statement, before anything loads it.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // The head of a PNG of w × h pixels: all the loader reads of a picture.
    static std::string Png(int w, int h) {
        std::string b = "\x89PNG\r\n\x1a\n";
        // The length 8 is given because the text begins with zero bytes, at which a plain C string
        // would end.
        b += std::string("\0\0\0\x0dIHDR", 8);
        // PNG stores sizes as four bytes, highest first: a width of 110 becomes 0, 0, 0, 110.
        for (int v : {w, h})
            for (int shift : {24, 16, 8, 0}) b += static_cast<char>((v >> shift) & 0xff);
        // Eight size bytes and these five make up the 13 that the header announced.
        return b + std::string(5, '\0');
    }
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<Sprite>>& sprites) {
        std::vector<std::string> names;
        for (const auto& s : sprites) names.push_back(s ? s->name() : "(null)");
        return names;
    }
    TempFolder content;
};

TEST_F(SpriteLoaderTest, FolderFramesComeInNumericOrderEachTheWholePicture) {
    // Widths tell the frames apart; the folder also holds things that are not pictures.
    for (int frame : {1, 3, 5, 7, 9, 11, 13, 15, 17, 19})
        Write("Enemies/Walk/" + std::to_string(frame) + ".png", Png(frame * 10, 40));
    Write("Enemies/Walk/readme.txt", "frames");
    // Pictures in subfolders do not count among the folder's frames.
    Write("Enemies/Walk/Old/2.png", Png(1, 1));
    LogCapture capture;
    auto frames = SpriteLoader::LoadAll("Enemies/Walk");
    EXPECT_EQ(Names(frames),
              (std::vector<std::string>{"1", "3", "5", "7", "9", "11", "13", "15", "17", "19"}));
    ASSERT_EQ(frames.size(), 10u);
    // Sorted as text, 11 would come before 3; by number it is the sixth frame, 110 pixels wide.
    EXPECT_EQ(frames[5]->rect(), Rect(0, 0, 110, 40));
    EXPECT_EQ(frames[9]->worldSize(), Vector2(1.9f, 0.4f));
    EXPECT_NE(frames[9]->image().find("19.png"), std::string::npos);
    EXPECT_EQ(SpriteLoader::LoadAll("Enemies/Walk/").size(), 10u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

TEST_F(SpriteLoaderTest, MultiSpriteFileGivesItsSpritesInFileOrder) {
    // Names that a sorted table would reorder: the file's order is the drawing order of the parts.
    Write("Gear/Armor/Coat.json", R"({"image": "Coat.png", "sprites": {
        "Torso": [0, 0, 40, 50], "ArmR": [40, 0, 12, 30], "Belt": {"rect": [0, 50, 40, 8]},
        "ArmL": [52, 0, 12, 30], "Collar": [0, 58, 20, 6]}})");
    Write("Gear/Armor/Coat.png", Png(64, 64));
    auto parts = SpriteLoader::LoadAll("Gear/Armor/Coat");
    EXPECT_EQ(Names(parts), (std::vector<std::string>{"Torso", "ArmR", "Belt", "ArmL", "Collar"}));
    ASSERT_EQ(parts.size(), 5u);
    // Belt gives its rectangle inside an object and the other parts as a bare list; both forms are
    // read.
    EXPECT_EQ(parts[2]->rect(), Rect(0, 50, 40, 8));
    EXPECT_NE(parts[0]->image().find("Gear/Armor/Coat.png"), std::string::npos);
    // The atlas itself keeps that order too, and a sprite given twice keeps its first place.
    auto atlas = Resources::Load<Atlas>("Gear/Armor/Coat");
    ASSERT_TRUE(atlas);
    atlas->Add(Atlas::Sprite{"ArmR", Rect(1, 1, 1, 1)});
    EXPECT_EQ(atlas->Names(), (std::vector<std::string>{"Torso", "ArmR", "Belt", "ArmL", "Collar"}));
    EXPECT_EQ(atlas->Find("ArmR")->rect, Rect(1, 1, 1, 1));
}

TEST_F(SpriteLoaderTest, NothingThereOrAnUnusableFileIsLoggedAndReadsEmpty) {
    Write("Gear/Broken.json", R"({"image": "Broken.png"})");
    // The file is there only so that the folder exists for the check at the end.
    Write("Empty/.keep", "");
    for (const char* path : {"Nowhere", "Gear/Broken", "../Gear", ""}) {
        SCOPED_TRACE(path);
        LogCapture capture;
        EXPECT_TRUE(SpriteLoader::LoadAll(path).empty());
        EXPECT_GE(capture.Count(LogLevel::Error), 1u);
    }
    LogCapture capture;
    EXPECT_TRUE(SpriteLoader::LoadAll("Empty").empty());  // a folder without pictures is not a fault
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace engine::testing_view
