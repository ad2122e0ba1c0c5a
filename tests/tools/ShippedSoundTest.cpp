// Every clip the game plays, as the build renders it: found by name, decoded, heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/SoundFileInfo.h"
#include "engine/backend/sdl/SndfileDecoder.h"
#include "engine/io/Resources.h"

namespace {

namespace fs = std::filesystem;

// The name has neither folder nor extension; the tests add "ResSound/" and let the lookup find the
// extension. Both length limits are inclusive.
struct Clip {
    const char* name;
    bool music;  // a loop, shipped as Ogg Vorbis; effects are WAV
    double minSeconds, maxSeconds;
};

// Keep this in step with the recipes: EveryRecipeHasItsClip fails when a recipe has no row here or
// when the counts differ.
const Clip kClips[] = {
    {"bg_login_soundpkg", true, 30, 90},         {"bg1_soundpkg", true, 30, 90},
    {"night_bg_soundpkg", true, 30, 90},         {"ui_dianji_soundpkg", false, 0.05, 0.3},
    {"cardoor_soundpkg", false, 0.5, 2.5},       {"night_eff_soundpkg", false, 1, 4},
    {"night_time_soundpkg", false, 2.25, 4.5},   {"snd_zombieDead1_soundpkg", false, 0.4, 2},
    {"snd_zombieDead2_soundpkg", false, 0.4, 2}, {"snd_zombieDead3_soundpkg", false, 0.4, 2},
    {"snd_zombieDead4_soundpkg", false, 0.4, 2}, {"snd_gunShot_soundpkg", false, 0.2, 1},
};

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty vector, not an error.
std::vector<std::uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Full scale, 1.0, is 0 dB and 0.5 is about -6 dB. The logarithm of zero is minus infinity, so
// silence is given a fixed floor instead.
double Decibels(double level) {
    return level > 0 ? 20 * std::log10(level) : -120.0;
}

struct Measure {
    double seconds, rms, peak;
};

// Takes the samples of all channels together, so a stereo clip gets one RMS and one peak. Dividing
// by 32768 maps the lowest 16-bit sample to exactly -1.
Measure Measured(const engine::AudioClip& clip) {
    double sum = 0;
    double peak = 0;
    for (int16_t s : clip.Samples()) {
        const double v = s / 32768.0;
        sum += v * v;
        peak = std::max(peak, std::abs(v));
    }
    // At least 1, so that a clip without samples gives an RMS of 0 and not a division by zero.
    const auto n = static_cast<double>(std::max<std::size_t>(clip.Samples().size(), 1));
    return {static_cast<double>(clip.Length()), std::sqrt(sum / n), peak};
}

}  // namespace

TEST(ShippedSound, EveryClipIsFoundByNameDecodesAndSoundsWithoutClipping) {
    std::printf("%-26s %8s %3s %9s %9s\n", "clip", "seconds", "ch", "RMS dB", "peak dB");
    for (const Clip& c : kClips) {
        SCOPED_TRACE(c.name);
        // As the game asks for it: by resource path, with the sound loader's file kinds.
        const auto file = engine::Resources::Locate(std::string("ResSound/") + c.name, {".wav", ".ogg"});
        // Must stop the test, since the lines below dereference the optional.
        ASSERT_TRUE(file.has_value()) << "not built";
        EXPECT_EQ(file->extension(), c.music ? ".ogg" : ".wav");
        // The lookup has to end in the generated tree; a file of the same name found elsewhere
        // would not be the one the build rendered.
        EXPECT_EQ(fs::path(*file).parent_path(), engine::Resources::generatedRoot() / "ResSound");

        auto clip = engine::SndfileDecoder::DecodeFile(c.name, file->string());
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->SampleRate(), 44100);
        EXPECT_EQ(clip->Channels(), c.music ? 2 : 1);
        const Measure m = Measured(*clip);
        std::printf("%-26s %8.2f %3d %9.1f %9.1f\n", c.name, m.seconds, clip->Channels(), Decibels(m.rms),
                    Decibels(m.peak));
        EXPECT_GE(m.seconds, c.minSeconds);
        EXPECT_LE(m.seconds, c.maxSeconds);
        // As plain levels, -26 dB is an RMS of about 0.05 and -34 dB about 0.02.
        EXPECT_GT(Decibels(m.rms), c.music ? -26.0 : -34.0) << "too quiet";
        // Together with the next check this frames the loudest sample: it may reach 32112 of 32768
        // and must be at least about 16423.
        EXPECT_LT(m.peak, 0.98) << "clips";
        EXPECT_GT(Decibels(m.peak), -6.0);

        // Headless runs read only the headers; they must give the same length.
        const auto silent = engine::SoundFileInfo::SilentClip(c.name, ReadAll(*file));
        ASSERT_NE(silent, nullptr);
        EXPECT_NEAR(silent->Length(), clip->Length(), 0.01);
    }
}

TEST(ShippedSound, MusicLoopsRunOnIntoTheirStartWithoutAClick) {
    for (const Clip& c : kClips) {
        if (!c.music) continue;
        SCOPED_TRACE(c.name);
        const auto file = engine::Resources::Locate(std::string("ResSound/") + c.name, {".ogg"});
        ASSERT_TRUE(file.has_value());
        auto clip = engine::SndfileDecoder::DecodeFile(c.name, file->string());
        ASSERT_NE(clip, nullptr);
        const auto& s = clip->Samples();
        const auto channels = static_cast<std::size_t>(clip->Channels());
        // Samples are interleaved, so 200000 stereo samples make 100000 frames.
        const std::size_t frames = s.size() / channels;
        ASSERT_GT(frames, 1000u);
        for (std::size_t ch = 0; ch < channels; ++ch) {
            SCOPED_TRACE(ch);
            // Reads frame i of the current channel: in stereo, frame 10 of channel 1 is s[21]. The
            // result is an int, so the difference of two extreme 16-bit samples cannot overflow.
            auto at = [&](std::size_t i) { return static_cast<int>(s[i * channels + ch]); };
            // The step across the seam is no bigger than 99 in 100 steps between neighbours inside.
            std::vector<int> steps;
            for (std::size_t i = 1; i < frames; ++i) steps.push_back(std::abs(at(i) - at(i - 1)));
            // Puts the value of rank 99 in 100 in its sorted place without sorting the rest: of
            // 1000 steps, index 990 then has 990 values before it that are no larger.
            std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100),
                             steps.end());
            // When the loop repeats, the last frame is followed by the first, so this is the one
            // step that the list above lacks.
            const int seam = std::abs(at(0) - at(frames - 1));
            EXPECT_LE(seam, steps[steps.size() * 99 / 100]);
            // A fixed limit of 1638, for clips so lively that their own large steps would let a
            // big jump through.
            EXPECT_LT(seam, 32768 / 20) << "last and first samples far apart";
            // The start is not a fade-in from silence: the loop's end is still sounding there.
            int startLevel = 0;
            // At 44100 Hz, 2205 frames are the first 50 ms. The level of 300 asked for below is
            // about -41 dB.
            for (std::size_t i = 0; i < 2205; ++i) startLevel = std::max(startLevel, std::abs(at(i)));
            EXPECT_GT(startLevel, 300);
        }
    }
}

TEST(ShippedSound, EveryRecipeHasItsClip) {
    const fs::path recipes = fs::path(SHELTER_SOURCE_DIR) / "content" / "sound";
    int count = 0;
    for (const char* kind : {"music", "effects"}) {
        for (const auto& entry : fs::directory_iterator(recipes / kind)) {
            if (entry.path().extension() != ".sound") continue;
            ++count;
            const std::string clip = entry.path().stem().string();
            EXPECT_TRUE(engine::Resources::Exists("ResSound/" + clip,
                                                  {std::string(kind) == "music" ? ".ogg" : ".wav"}))
                << clip;
            EXPECT_TRUE(std::any_of(std::begin(kClips), std::end(kClips),
                                    [&](const Clip& c) { return c.name == clip; }))
                << clip << " is not checked here";
        }
    }
    // The search above finds recipes without a row; comparing the counts finds a row whose recipe
    // is gone.
    EXPECT_EQ(count, static_cast<int>(std::size(kClips)));
    // No clip is left in the source content, where it would shadow the rendered one.
    EXPECT_FALSE(fs::exists(fs::path(SHELTER_SOURCE_DIR) / "content" / "ResSound"));
}
