/*
 * Builds tiny Ogg Vorbis files in memory and checks the length read from their page headers, then
 * the limits on a silent clip's length. Put writes numbers, Page wraps a payload in a page header,
 * and Ogg strings pages together. The packets hold filler rather than sound, so the length can
 * come only from the sample rate and the granule positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundFileInfo.h"

namespace {

using engine::AudioClip;
using engine::SoundFileInfo;

// Appends v low byte first. Past the eighth byte it writes zeros, because shifting a 64-bit value
// by 64 or more is undefined; that is what lets Ogg ask for 12 zero bytes in one call.
void Put(std::vector<std::uint8_t>& b, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(i < 8 ? static_cast<std::uint8_t>(v >> (8 * i)) : 0);
}

// An Ogg page header with one segment of `payload`.
void Page(std::vector<std::uint8_t>& b, std::uint64_t granule, const std::vector<std::uint8_t>& payload) {
    for (char c : {'O', 'g', 'g', 'S'}) b.push_back(static_cast<std::uint8_t>(c));
    b.push_back(0);
    b.push_back(0);
    Put(b, granule, 8);
    Put(b, 1, 4);
    Put(b, 0, 4);
    Put(b, 0, 4);
    b.push_back(1);
    // The size goes in a single lacing byte, so a payload must stay under 255 bytes; here they are
    // 28 and 30.
    b.push_back(static_cast<std::uint8_t>(payload.size()));
    b.insert(b.end(), payload.begin(), payload.end());
}

// The identification page at `rate`, then pages with the given granule positions.
std::vector<std::uint8_t> Ogg(std::uint32_t rate, const std::vector<std::uint64_t>& granules) {
    std::vector<std::uint8_t> ident = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 1};
    Put(ident, rate, 4);
    Put(ident, 0, 12);
    std::vector<std::uint8_t> b;
    Page(b, 0, ident);
    for (std::uint64_t g : granules) Page(b, g, std::vector<std::uint8_t>(30, 5));
    return b;
}

struct OggCase {
    const char* what;
    std::vector<std::uint64_t> granules;
    float seconds;  // negative: unknown
};

}  // namespace

TEST(SoundFileInfoTest, OggLengthComesFromTheLastGranuleThatCountsSamples) {
    // 44100 / 22050 gives 2 s. In the second case the -1 is passed over and the page before it
    // counts, 22050 / 22050 = 1 s.
    const std::vector<OggCase> cases = {
        {"two seconds", {22050, 44100}, 2.0f},
        {"a last page that finishes no packet carries -1", {22050, ~std::uint64_t{0}}, 1.0f},
        {"every page -1", {~std::uint64_t{0}}, 0.0f},  // the identification page's 0
        {"more than a day of sound is damage", {std::uint64_t{1} << 62}, -1.0f},
        {"the largest granule", {~std::uint64_t{0} - 1}, -1.0f},
    };
    for (const OggCase& c : cases) {
        SCOPED_TRACE(c.what);
        const float seconds = SoundFileInfo::OggLength(Ogg(22050, c.granules));
        if (c.seconds < 0)
            EXPECT_LT(seconds, 0.0f);
        else
            EXPECT_FLOAT_EQ(seconds, c.seconds);
        auto clip = SoundFileInfo::SilentClip("x", Ogg(22050, c.granules));
        EXPECT_EQ(clip != nullptr, c.seconds >= 0);
    }
    EXPECT_LT(SoundFileInfo::OggLength(Ogg(0, {100})), 0.0f);
    EXPECT_LT(SoundFileInfo::OggLength(Ogg(0xFFFFFFFFu, {100})), 0.0f);
}

TEST(SoundFileInfoTest, ASilentClipsLengthIsBoundedWhateverItIsAsked) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN fails every ordered comparison, so a plain "below zero" test would let it through.
    for (float seconds : {nan, -inf, -1.0f, 0.0f}) EXPECT_EQ(AudioClip::Silent("x", seconds)->Frames(), 0);
    EXPECT_EQ(AudioClip::Silent("x", 2.0f, 1000)->Frames(), 2000);
    // The cap is one day: 86400 s x 48000 = 4147200000 frames, too many for a signed 32-bit int,
    // hence the 64-bit product.
    for (float seconds : {1e30f, inf, 4.0e14f})
        EXPECT_EQ(AudioClip::Silent("x", seconds, 48000)->Frames(), std::int64_t{24 * 3600} * 48000);
}
