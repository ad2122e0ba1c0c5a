// Runs the built sound tool as the build does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/backend/sdl/SndfileDecoder.h"
#include "tests/tools/ToolFixture.h"
#include "tools/soundgen/OggPages.h"

namespace {

namespace fs = std::filesystem;

// At 120 beats a minute the 8 beats last 4 seconds, which at 22050 Hz makes 88200 frames. The
// tests below rely on these numbers and on the two channels, so a change to the header lines must
// be carried over to them.
const char* kTune =
    "rate 22050\nchannels 2\ntempo 120\nlength 8 beats\nloop\nreverb 0.3 0.5\n"
    "voice lead\n  wave triangle\n  envelope 0.01 0.2 0.5 0.3\n  send 0.5\n  notes C4:1 E4 G4 C5 G4 E4 C4:2\n"
    "voice hat\n  wave noise\n  envelope 0 0.03 0 0.02\n  highpass 6000\n  notes x8 x:0.5 .:0.5\n";

class SoundGen : public ToolFixture {
protected:
    SoundGen() : ToolFixture("soundgen/soundgen") {}

    // There is no argument for the format: the tool goes by the extension of the output path.
    Run Render(const fs::path& recipe, const fs::path& output) {
        return Exec("'" + recipe.string() + "' '" + output.string() + "'");
    }
};

}  // namespace

TEST_F(SoundGen, TheSameRecipeGivesIdenticalBytesInBothFormats) {
    const fs::path recipe = Write("tune_soundpkg.sound", kTune);
    for (const char* extension : {".ogg", ".wav"}) {
        SCOPED_TRACE(extension);
        const fs::path first = dir_ / (std::string("first") + extension);
        // Two runs write to two names, so equal bytes also show that the output's name does not
        // find its way into the file.
        const fs::path second = dir_ / (std::string("second") + extension);
        const Run a = Render(recipe, first);
        ASSERT_EQ(a.status, 0) << a.err;
        EXPECT_NE(a.out.find("tune_soundpkg 4.00 s, 2 ch"), std::string::npos) << a.out;
        ASSERT_EQ(Render(recipe, second).status, 0);
        const std::string bytes = ReadAll(first);
        // One side is made a std::string because comparing two char pointers would compare
        // addresses. The four bytes are the marks that open an Ogg page and a WAV file.
        EXPECT_EQ(bytes.substr(0, 4), extension == std::string(".ogg") ? "OggS" : "RIFF");
        EXPECT_EQ(bytes, ReadAll(second));
        EXPECT_FALSE(fs::exists(first.string() + ".tmp"));

        auto clip = engine::SndfileDecoder::DecodeFile("tune", first.string());
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Channels(), 2);
        EXPECT_EQ(clip->SampleRate(), 22050);
        // Exactly 88200 frames in both formats: neither the reverb's tail nor the encoder's blocks
        // may lengthen a loop.
        EXPECT_EQ(clip->Frames(), 4 * 22050);
    }
}

TEST_F(SoundGen, AFaultyRecipeFailsNamingFileAndLineAndWritesNothing) {
    // The unknown note Q9 stands on the fourth line, after three sound ones, and the message must
    // give that number behind the recipe's full path.
    const fs::path recipe =
        Write("bad_soundpkg.sound", "tempo 120\nlength 4 beats\nvoice a\n  notes C4 Q9\n");
    const fs::path output = dir_ / "bad_soundpkg.wav";
    const Run run = Render(recipe, output);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(recipe.string() + ":4: 'Q9'"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(output));
    EXPECT_FALSE(fs::exists(output.string() + ".tmp"));
}

TEST_F(SoundGen, AMissingRecipeOrAnUnknownFileKindFails) {
    EXPECT_EQ(Render(dir_ / "none.sound", dir_ / "none.wav").status, 1);
    // This recipe is a good one, so the failure that follows can come only from the extension.
    const fs::path recipe = Write("tune_soundpkg.sound", kTune);
    const Run run = Render(recipe, dir_ / "tune.mp3");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("neither .ogg nor .wav"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir_ / "tune.mp3"));
}

TEST_F(SoundGen, StampedOggPagesStillCheckOut) {
    const fs::path recipe = Write("tune_soundpkg.sound", kTune);
    const fs::path output = dir_ / "tune.ogg";
    ASSERT_EQ(Render(recipe, output).status, 0);
    const std::string text = ReadAll(output);
    std::vector<std::uint8_t> bytes(text.begin(), text.end());

    // Every page carries one serial and a checksum over itself (with the checksum field zero).
    std::size_t pages = 0;
    // Steps from page to page by computed size. A wrong size would land between pages and miss the
    // "OggS" expected at each start.
    for (std::size_t at = 0; at < bytes.size(); ++pages) {
        ASSERT_EQ(
            std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4),
            "OggS");
        // The header is 27 bytes, its last byte counts the segments, and one length byte for each
        // follows. With three segments of 255, 255 and 10 bytes the page takes 27 + 3 + 520 = 550
        // bytes.
        std::size_t size = 27 + bytes[at + 26];
        for (std::size_t i = 0; i < bytes[at + 26]; ++i) size += bytes[at + 27 + i];
        std::vector<std::uint8_t> page(bytes.begin() + static_cast<long>(at),
                                       bytes.begin() + static_cast<long>(at + size));
        // Bytes 14 to 17 hold the serial, compared here with that of the first page.
        EXPECT_TRUE(std::equal(page.begin() + 14, page.begin() + 18, bytes.begin() + 14));
        // The checksum is stored lowest byte first. The top byte is made unsigned before the
        // shift, because a value of 128 or more moved up 24 bits does not fit an int.
        const std::uint32_t stored =
            page[22] | (page[23] << 8) | (page[24] << 16) | (static_cast<std::uint32_t>(page[25]) << 24);
        // Done on the copy, so that the stream itself stays whole for the new serial further down.
        std::fill(page.begin() + 22, page.begin() + 26, 0);
        EXPECT_EQ(OggPages::Checksum(page.data(), page.size()), stored) << "page " << pages;
        at += size;
    }
    EXPECT_GT(pages, 2u);

    // A new serial leaves a stream the decoder reads whole; a cut stream is refused untouched.
    ASSERT_TRUE(OggPages::SetSerial(bytes, 0x12345678u));
    // The serial is covered by each page's checksum, so both have to change together. A page with
    // an outdated checksum would be dropped and the frame count below would fall short.
    auto clip =
        engine::SndfileDecoder::Decode("tune", std::vector<unsigned char>(bytes.begin(), bytes.end()));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Frames(), 4 * 22050);
    // Without its last 10 bytes the final page is shorter than its segment table says. The copy
    // taken next shows that the pages before it were not restamped before the call gave up.
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 10);
    const std::vector<std::uint8_t> before = cut;
    EXPECT_FALSE(OggPages::SetSerial(cut, 1));
    EXPECT_EQ(cut, before);
}
