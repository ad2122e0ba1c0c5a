// Rendering recipes: levels, loops that run on into their start, one-shots that end in silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/soundgen/RecipeParser.h"
#include "tools/soundgen/Synthesizer.h"

namespace {

SampleBuffer Render(const std::string& text) {
    return Synthesizer::Render(RecipeParser::Parse(text, "test_soundpkg.sound"));
}

float Peak(const SampleBuffer& b) {
    float peak = 0;
    for (float s : b.samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// A pad whose last note's release runs 1 s past the end of a 2 s clip, plus a reverb tail.
const char* kPad =
    "rate 22050\nchannels 2\ntempo 60\nlength 2 beats\n%LOOP%\npeak -6\nreverb 0.4 0.8\n"
    "voice pad\n  wave saw\n  detune 6\n  envelope 0.2 0.3 0.7 1\n  lowpass 1500\n  send 0.6\n"
    "  notes C3+G3:1 A2+E3:1\n";

std::string Pad(bool loop) {
    std::string text = kPad;
    text.replace(text.find("%LOOP%"), 6, loop ? "loop" : "");
    return text;
}

}  // namespace

TEST(Synthesizer, ScalesTheLoudestSampleToThePeak) {
    const SampleBuffer b = Render(Pad(false));
    EXPECT_EQ(b.channels, 2);
    EXPECT_EQ(b.sampleRate, 22050);
    EXPECT_EQ(b.Frames(), 44100u);
    EXPECT_NEAR(Peak(b), std::pow(10.0f, -6.0f / 20), 1e-4);
}

TEST(Synthesizer, ALoopsTailWrapsIntoItsStartSoTheSeamIsSmooth) {
    const SampleBuffer loop = Render(Pad(true));
    const SampleBuffer once = Render(Pad(false));
    // The one-shot starts from silence; the loop starts with the end's release still sounding.
    EXPECT_EQ(once.samples[0], 0.0f);
    float loopStart = 0;
    for (std::size_t i = 0; i < 200; ++i) loopStart = std::max(loopStart, std::abs(loop.samples[i]));
    EXPECT_GT(loopStart, 0.05f);

    // Across the seam the wave moves no more than it does between neighbouring samples elsewhere.
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        const std::size_t n = loop.Frames();
        auto at = [&](std::size_t i) { return loop.samples[i * 2 + static_cast<std::size_t>(c)]; };
        float largestStep = 0;
        for (std::size_t i = 1; i < n; ++i) largestStep = std::max(largestStep, std::abs(at(i) - at(i - 1)));
        EXPECT_LE(std::abs(at(0) - at(n - 1)), largestStep);
    }
}

TEST(Synthesizer, AOneShotEndsInSilence) {
    const SampleBuffer b = Render(Pad(false));
    EXPECT_EQ(b.samples[b.samples.size() - 1], 0.0f);
    EXPECT_EQ(b.samples[b.samples.size() - 2], 0.0f);
    // ... after sounding right up to the fade.
    float nearEnd = 0;
    for (std::size_t i = b.samples.size() - 2000; i < b.samples.size() - 600; ++i)
        nearEnd = std::max(nearEnd, std::abs(b.samples[i]));
    EXPECT_GT(nearEnd, 0.01f);
}

TEST(Synthesizer, TheSameRecipeGivesTheSameSamplesAndNoiseDiffersByVoice) {
    const std::string text =
        "rate 22050\ntempo 60\nlength 0.5 seconds\n"
        "voice a\n  wave noise\n  envelope 0 0.1 0 0.1\n  notes x:0.2\n"
        "voice b\n  wave noise\n  envelope 0 0.1 0 0.1\n  gain 0\n  notes x:0.2\n";
    EXPECT_EQ(Render(text).samples, Render(text).samples);
    std::string renamed = text;
    renamed.replace(renamed.find("voice a"), 7, "voice c");
    EXPECT_NE(Render(text).samples, Render(renamed).samples);
}

TEST(Synthesizer, PitchSetsTheFrequency) {
    // A4 sine for one second: 440 upward zero crossings, give or take the edges.
    const SampleBuffer b = Render(
        "rate 44100\ntempo 60\nlength 1 seconds\n"
        "voice a\n  envelope 0 0 1 0\n  notes A4:1\n");
    int crossings = 0;
    for (std::size_t i = 1; i < b.samples.size(); ++i) crossings += b.samples[i - 1] < 0 && b.samples[i] >= 0;
    EXPECT_NEAR(crossings, 440, 2);
}
