/*
 * Checks that PngHeader takes a picture's size, alpha and palette flags from its first bytes,
 * through From on bytes in memory and through Read on a file. Header builds an accepted start of a
 * PNG, and the refused inputs are mostly that same start with one thing spoilt, so a refusal
 * points at one rule. Refusal shows as an empty optional, never as a header with zero sizes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/backend/sdl/PngHeader.h"
#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

// A PNG's signature and header chunk (its checksum left out: it is not read).
std::vector<std::uint8_t> Header(std::uint32_t w, std::uint32_t h, std::uint8_t colourType) {
    // The eight signature bytes, then the chunk's length of 13 and its type: the width starts at
    // index 16, the height at 20.
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG numbers are stored highest byte first: 919 is 0x397 and becomes 0, 0, 3, 0x97.
    for (std::uint32_t v : {w, h})
        for (int i = 3; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    // The bit depth, at index 24; the colour type follows at 25.
    b.push_back(8);
    b.push_back(colourType);
    // Compression, filter and interlace methods, which complete the 13 bytes: 29 in all.
    b.insert(b.end(), {0, 0, 0});
    return b;
}

TEST(PngHeaderTest, ReadsSizeAndKindOfColourAndRefusesWhatIsNoPng) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool read;
        int w;
        int h;
        bool alpha;
        bool palette;
    };
    std::vector<std::uint8_t> badSignature = Header(10, 20, 6);
    badSignature[1] = 'J';
    std::vector<std::uint8_t> otherChunk = Header(10, 20, 6);
    // Index 12 is the first letter of the chunk type, so the signature stays whole and IHDR alone
    // is spoilt.
    otherChunk[12] = 'P';
    std::vector<std::uint8_t> cutShort = Header(10, 20, 6);
    // Keeps indexes 0 to 24: both sizes are there, but the colour type is not.
    cutShort.resize(25);
    const std::vector<Case> cases = {
        {"colour with alpha", Header(919, 2633, 6), true, 919, 2633, true, false},
        {"grey with alpha", Header(3, 4, 4), true, 3, 4, true, false},
        {"colour", Header(1600, 1200, 2), true, 1600, 1200, false, false},
        {"grey", Header(1, 1, 0), true, 1, 1, false, false},
        {"palette", Header(64, 32, 3), true, 64, 32, false, true},
        {"widest the format allows", Header(0x7fffffffu, 2, 6), true, 0x7fffffff, 2, true, false},
        {"past the widest", Header(0x80000000u, 2, 6), false, 0, 0, false, false},
        {"no width", Header(0, 20, 6), false, 0, 0, false, false},
        {"no height", Header(20, 0, 6), false, 0, 0, false, false},
        {"not a PNG", badSignature, false, 0, 0, false, false},
        {"first chunk not the header", otherChunk, false, 0, 0, false, false},
        {"cut short", cutShort, false, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<PngHeader> header = PngHeader::From(c.bytes.data(), c.bytes.size());
        ASSERT_EQ(header.has_value(), c.read);
        // The assertion above has matched this against the table, so an empty result here is an
        // expected refusal with no fields to compare.
        if (!header) continue;
        EXPECT_EQ(header->width, c.w);
        EXPECT_EQ(header->height, c.h);
        EXPECT_EQ(header->alpha, c.alpha);
        EXPECT_EQ(header->palette, c.palette);
    }
    // A length of 40 would be enough for a header, so the null pointer is what has to be refused.
    EXPECT_FALSE(PngHeader::From(nullptr, 40).has_value());
}

TEST(PngHeaderTest, ReadsAFilesFirstBytesAndNothingOfAMissingOrShortFile) {
    TempFolder dir;
    const auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
        const std::filesystem::path path = dir.path() / name;
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before its path is handed to Read.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                   static_cast<std::streamsize>(bytes.size()));
        return path.string();
    };
    std::vector<std::uint8_t> whole = Header(860, 370, 6);
    // Bytes after the header must not matter: a real file goes on with further chunks.
    whole.insert(whole.end(), 100, 7);
    const std::optional<PngHeader> read = PngHeader::Read(write("whole.png", whole));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->width, 860);
    EXPECT_EQ(read->height, 370);
    EXPECT_TRUE(read->alpha);
    std::vector<std::uint8_t> shortFile = Header(860, 370, 6);
    // Ends right after the width, before the height.
    shortFile.resize(20);
    EXPECT_FALSE(PngHeader::Read(write("short.png", shortFile)).has_value());
    EXPECT_FALSE(PngHeader::Read((dir.path() / "missing.png").string()).has_value());
}

}  // namespace
}  // namespace engine
