// The recipe reader: what a recipe says, and the faults it names with their line.
#include <gtest/gtest.h>

#include <string>

#include "tools/soundgen/RecipeError.h"
#include "tools/soundgen/RecipeParser.h"

namespace {

const char* kHead = "tempo 120\nlength 8 beats\n";

Recipe Parse(const std::string& body) {
    // The recipe takes its name from this path, with folder and extension dropped:
    // "beep_soundpkg".
    return RecipeParser::Parse(kHead + body, "content/sound/effects/beep_soundpkg.sound");
}

}  // namespace

TEST(SoundRecipe, ReadsPitchesChordsLengthsRepeatsAndVelocities) {
    // A note without a length takes the previous one, and the second notes line goes on where the
    // first stopped. C4:2 fills beats 0 to 2, F#3 keeps length 2 and ends at 4, Bb2:1/2 ends at
    // 4.5, the rest runs to 5 and the chord to 5.5. Then x2 plays x:1 twice, ending at 7.5.
    // Velocity does not carry over: after @0.5 the chord is back at 1.
    const Recipe r = Parse(
        "voice lead   # the tune\n"
        "  wave saw\n"
        "  notes C4:2 F#3 Bb2:1/2@0.5 . E3+G3+C4\n"
        "  notes x2 x:1\n");
    EXPECT_EQ(r.name, "beep_soundpkg");
    ASSERT_EQ(r.voices.size(), 1u);
    const auto& v = r.voices[0];
    EXPECT_EQ(v.wave, Recipe::Wave::Saw);
    // This must be an ASSERT, because the loop below indexes six notes without looking at the size
    // again.
    ASSERT_EQ(v.notes.size(), 6u);  // the rest plays nothing
    struct Expected {
        std::vector<double> pitches;
        double start, length, velocity;
    };
    const Expected expected[] = {
        {{60}, 0, 2, 1},           {{54}, 2, 2, 1},   {{46}, 4, 0.5, 0.5},
        {{52, 55, 60}, 5, 0.5, 1}, {{69}, 5.5, 1, 1}, {{69}, 6.5, 1, 1},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v.notes[i].pitches, expected[i].pitches);
        EXPECT_DOUBLE_EQ(v.notes[i].start, expected[i].start);
        EXPECT_DOUBLE_EQ(v.notes[i].length, expected[i].length);
        EXPECT_DOUBLE_EQ(v.notes[i].velocity, expected[i].velocity);
    }
    EXPECT_DOUBLE_EQ(v.end, 7.5);
}

TEST(SoundRecipe, LengthInSecondsFollowsTheTempo) {
    // At tempo 60 a beat lasts one second, so 1.5 is the right answer in both units.
    const Recipe r = RecipeParser::Parse("tempo 60\nlength 1.5 seconds\nvoice a\n notes C4:1\n", "a.sound");
    EXPECT_DOUBLE_EQ(r.lengthBeats, 1.5);
    EXPECT_DOUBLE_EQ(r.LengthSeconds(), 1.5);
    EXPECT_FALSE(r.loop);
}

TEST(SoundRecipe, FaultsNameTheFileAndLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"tempo 120\nlength 8 beats\nvolume 3\n", 3, "unknown setting 'volume'"},
        {"tempo 120\nlength 8 beats\nvoice a\n  wave sin\n", 4, "unknown wave 'sin'"},
        {"tempo 120\nlength 8 beats\nvoice a\n  notes C4 H4\n", 4, "'H4'"},
        {"tempo 120\nlength 8 beats\nvoice a\n  notes C4+\n", 4, "is not a pitch"},
        {"tempo 120\nlength 8 beats\nvoice a\n  notes C4:0\n", 4, "positive number of beats"},
        {"tempo 120\nlength 8 beats\nvoice a\n  notes C4@3\n", 4, "velocity"},
        {"tempo 120\nlength 4 beats\n\nvoice long\n  notes C4:3 D4:2\n", 4,
         "runs 5 beats, past the clip's 4"},
        {"tempo 120\nlength 8 beats\nvoice a\n  gain 20\n  notes C4\n", 4, "outside"},
        {"tempo 120\nlength 8 beats\nvoice a\n  gain loud\n", 4, "'loud' is not a number"},
        {"tempo 120\nlength 8 beats\nvoice a\n  envelope 0.1 0.2\n", 4, "takes 4 value(s), not 2"},
        {"tempo 120\nlength 8 beats\nvoice a\n lowpass 100\n highpass 50\n bandpass 80\n", 6, "two filters"},
        {"tempo 120\nlength 8 beats\nvoice a\n  notes C4\n  tempo 90\n", 5, "belongs before the first voice"},
        {"tempo 120\nlength 8 beats\nvoice a\n  notes C4\nvoice a\n", 5, "already defined"},
        {"tempo 120\nlength 8 beats\nvoice quiet\n  wave sine\n", 3, "plays no note"},
        {"tempo 120\nloop\nlength 2 seconds\nvoice a\n  notes C4\n", 3, "loop's length is given in beats"},
        {"tempo 120\nvoice a\n  notes C4\n", 3, "has no 'length'"},
        {"tempo 120\nlength 8 beats\n", 2, "has no voice"},
        {"tempo 120\nlength 8 bars\n", 2, "neither 'beats' nor 'seconds'"},
        {"tempo 120\nlength 8 beats\nvoice a\n  notes x0 C4\n", 4, "outside x1 to x256"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            RecipeParser::Parse(c.text, "bad_soundpkg.sound");
            // This records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const RecipeError& e) {
            EXPECT_EQ(e.File(), "bad_soundpkg.sound");
            EXPECT_EQ(e.Line(), c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find("bad_soundpkg.sound:" + std::to_string(c.line) + ": "),
                      std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}
