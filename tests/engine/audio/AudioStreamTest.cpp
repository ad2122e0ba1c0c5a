/*
 * Checks that streamed clips feed the device the same samples as the whole sound in memory, and
 * that positions, pausing, track changes and read failures behave. Ramp makes the samples,
 * StreamedClip wraps them in a clip that opens a MemoryStream, and Step drives playback. Fed then
 * fetches what the recorder kept, and Expected computes the same stretch directly from the array.
 * The recorder is shared state: Fed looks at its first play, so a test clears it before starting
 * another play to examine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundStream.h"
#include "engine/core/LogCapture.h"
#include "tests/engine/ui/ViewSceneFixture.h"

namespace engine::testing_view {
namespace {

// Since 1024 divides evenly by 32, positions after any number of steps are whole frames. A chunk
// lasts a quarter second, or 8 steps.
constexpr int kRate = 1024;  // a 1/32 s frame is 32 frames of sound; a chunk is 256

// Samples in memory handed out like a decoder would; reads fail from `failAt` on, when set.
class MemoryStream : public SoundStream {
public:
    MemoryStream(std::shared_ptr<const std::vector<int16_t>> samples, int channels, int64_t failAt)
        : samples_(std::move(samples)), channels_(channels), failAt_(failAt) {}
    // Returns the number of frames copied, 0 at the end and -1 on failure; a frame holds one
    // sample per channel. A read that reaches failAt_ is first cut short, and only the next one
    // fails. With failAt_ 1300 and reads of 256 frames, the read at 1280 returns 20 and the read
    // at 1300 returns -1. A negative failAt_ never fails.
    int64_t Read(int16_t* out, int64_t frames) override {
        if (failAt_ >= 0 && pos_ >= failAt_) {
            error_ = "damaged page";
            return -1;
        }
        int64_t total = static_cast<int64_t>(samples_->size()) / channels_;
        if (failAt_ >= 0) total = std::min(total, failAt_);
        const int64_t n = std::clamp<int64_t>(total - pos_, 0, frames);
        std::copy_n(samples_->begin() + pos_ * channels_, n * channels_, out);
        pos_ += n;
        return n;
    }
    // Accepts any frame. A position past the end is harmless because the clamp in Read turns the
    // negative remainder into 0 frames.
    bool Seek(int64_t frame) override {
        pos_ = frame;
        return true;
    }
    std::string Error() const override { return error_; }

private:
    std::shared_ptr<const std::vector<int16_t>> samples_;
    int channels_;
    int64_t failAt_;
    int64_t pos_ = 0;
    std::string error_;
};

// Every sample tells its frame and channel apart, so a misplaced chunk shows.
std::shared_ptr<const std::vector<int16_t>> Ramp(int64_t frames, int channels, int seed) {
    auto s = std::make_shared<std::vector<int16_t>>();
    // Seed 1, frame 2, channel 1 gives 7 + 6 + 20000 = 20013. Values must stay within int16_t: the
    // largest used here, seed 9 with 3000 stereo frames, reaches 29060. Longer ramps or a third
    // channel would leave that range.
    for (int64_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) s->push_back(static_cast<int16_t>(seed * 7 + f * 3 + c * 20000));
    return s;
}

std::shared_ptr<AudioClip> StreamedClip(const std::string& name,
                                        std::shared_ptr<const std::vector<int16_t>> samples, int channels,
                                        int64_t failAt = -1) {
    const int64_t frames = static_cast<int64_t>(samples->size()) / channels;
    // Each opening creates a new stream at frame 0, while the captured shared pointer keeps the
    // one sample array alive for as long as the clip can open it.
    return AudioClip::Streamed(name, channels, kRate, frames, [samples, channels, failAt] {
        return std::make_unique<MemoryStream>(samples, channels, failAt);
    });
}

// The samples of `whole` played from frame `from`, wrapping to the start when looping, `count` long.
std::vector<int16_t> Expected(const std::vector<int16_t>& whole, int channels, int64_t from, size_t count,
                              bool loop) {
    std::vector<int16_t> out;
    const int64_t frames = static_cast<int64_t>(whole.size()) / channels;
    // `count` is in samples but whole frames are appended, so it should be a multiple of
    // `channels`. `from` must not lie beyond the last frame, as the wrap is only noticed when f
    // equals `frames`. Without looping the result may be shorter than `count`.
    for (int64_t f = from; out.size() < count; ++f) {
        if (f == frames) {
            if (!loop) break;
            f = 0;
        }
        for (int c = 0; c < channels; ++c) out.push_back(whole[f * channels + c]);
    }
    return out;
}

class AudioStreamTest : public ViewScene {
protected:
    void SetUp() override {
        ViewScene::SetUp();
        AudioDevice::SetCurrent(nullptr);
        // Has to follow SetCurrent, because the setting belongs to the recorder of the device that
        // is current at this moment.
        AudioDevice::Current().Recorder().KeepSamples(true);
        go = GameObject::Create("MusicSource");
        source = go->AddComponent<AudioSource>();
    }
    // Looks up the voice of the first recorded play and returns its samples as a copy, so later
    // steps don't alter a result already taken. Before any play it is empty.
    std::vector<int16_t> Fed() const {
        const auto& plays = AudioDevice::Current().Recorder().Plays();
        return plays.empty() ? std::vector<int16_t>{}
                             : AudioDevice::Current().Recorder().SamplesOf(plays[0].voice);
    }
    GameObject* go = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioStreamTest, StreamedSamplesEqualTheWholeSoundAcrossChunksAndLoopWraps) {
    struct Case {
        const char* what;
        int64_t frames;
        int channels;
        bool loop;
        float offset;
        int steps;  // 1/32 s frames played
    };
    // The lengths place the sound's end differently against the 256-frame chunks: 1100 is four
    // chunks and 76 frames, 1024 ends on a boundary, and 100 wraps several times inside one chunk.
    // 80 steps are 2560 frames, two rounds of 1100 and 360 more.
    const Case cases[] = {
        {"mono to its end, length not a multiple of a chunk", 1100, 1, false, 0.0f, 40},
        {"stereo to its end", 1100, 2, false, 0.0f, 40},
        {"exactly four chunks", 1024, 1, false, 0.0f, 40},
        {"looping twice round", 1100, 2, true, 0.0f, 80},
        {"looping from an offset", 1100, 1, true, 0.5f, 50},
        {"shorter than a chunk, looping", 100, 2, true, 0.0f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the previous case's play, which Fed would otherwise still find at index 0.
        AudioDevice::Current().Recorder().Clear();
        auto whole = Ramp(c.frames, c.channels, 1);
        source->SetClip(StreamedClip("bg1_soundpkg", whole, c.channels));
        source->SetLoop(c.loop);
        source->SetTime(c.offset);
        source->Play();
        Step(c.steps);
        const std::vector<int16_t> fed = Fed();
        const auto from = static_cast<int64_t>(c.offset * kRate);
        const int64_t played = static_cast<int64_t>(c.steps) * 32;
        if (c.loop) {
            // Decoded ahead of the play position, never further than the queue reaches.
            EXPECT_GE(fed.size(), static_cast<size_t>(played * c.channels));
            EXPECT_LE(fed.size(), static_cast<size_t>((played + 5 * 256) * c.channels));
            EXPECT_TRUE(source->isPlaying());
        } else {
            // The cases without looping start at offset 0 and run 1280 frames, longer than either
            // sound, so every sample must have been fed.
            EXPECT_EQ(fed.size(), whole->size());
            EXPECT_FALSE(source->isPlaying());
        }
        EXPECT_EQ(fed, Expected(*whole, c.channels, from, fed.size(), c.loop));
        source->Stop();
    }
}

TEST_F(AudioStreamTest, PositionFollowsTheLoopAndPauseResumeStopAndSwitchingTracksKeepTheirMeaning) {
    auto first = Ramp(1100, 2, 1);
    source->SetClip(StreamedClip("bg_login_soundpkg", first, 2));
    source->SetLoop(true);
    source->Play();
    Step(48);  // 1536 frames: once round and 436 into the second time
    EXPECT_NEAR(source->time(), 436.0f / kRate, 1.0f / kRate);
    source->Pause();
    // Taken after the pause, so chunks decoded ahead are already counted and any growth comes from
    // the paused steps.
    const size_t fedAtPause = Fed().size();
    Step(20);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Fed().size(), fedAtPause) << "a paused stream decodes nothing";
    EXPECT_NEAR(source->time(), 436.0f / kRate, 1.0f / kRate);
    source->UnPause();
    Step(8);
    EXPECT_TRUE(source->isPlaying());
    // Eight more steps add 256 frames to the 436 held during the pause; the 20 paused steps add
    // nothing.
    EXPECT_NEAR(source->time(), 692.0f / kRate, 1.0f / kRate);

    // Stopped, the next play starts again at the first frame.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    AudioDevice::Current().Recorder().Clear();
    source->Play();
    Step(1);
    std::vector<int16_t> fed = Fed();
    // 512 samples are one stereo chunk. The check also keeps the comparison below from passing on
    // an empty result.
    ASSERT_GE(fed.size(), 512u);
    EXPECT_EQ(fed, Expected(*first, 2, 0, fed.size(), true));

    // A new track on the same source: the old stream is dropped, the new one starts at its start.
    AudioDevice::Current().Recorder().Clear();
    auto second = Ramp(3000, 2, 9);
    source->SetClip(StreamedClip("night_bg_soundpkg", second, 2));
    source->SetMute(true);
    source->Play();
    Step(16);
    fed = Fed();
    EXPECT_EQ(fed, Expected(*second, 2, 0, fed.size(), true));
    EXPECT_NEAR(source->time(), 512.0f / kRate, 1.0f / kRate);
    const auto& plays = AudioDevice::Current().Recorder().Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].muted);
    EXPECT_TRUE(plays[0].loop);
}

TEST_F(AudioStreamTest, ADecodeFailureIsLoggedWithTheClipAndTheStreamStopsWhereTheDamageIs) {
    LogCapture log;
    auto whole = Ramp(2000, 1, 3);
    source->SetClip(StreamedClip("night_bg_soundpkg", whole, 1, 1300));
    source->SetLoop(true);
    source->Play();
    Step(30);  // 960 frames: the chunk holding frame 1300 has been tried
    // The frame reported is where the read failed, 1300, and not 1280, where its chunk begins.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AudioStream: night_bg_soundpkg: read error at frame 1300"));
    EXPECT_TRUE(source->isPlaying()) << "what was decoded before the damage still plays";
    // 42 steps in total are 1344 frames, past the 1280 that were queued, so the source runs dry
    // and stops although it is set to loop.
    Step(12);
    EXPECT_FALSE(source->isPlaying());
    // Counted before the second source adds its own error; the failed read must be logged once and
    // not again on later steps.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    // Only the five complete chunks arrive; the 20 good frames from 1280 to 1299 are dropped with
    // the chunk that failed.
    EXPECT_EQ(Fed(), Expected(*whole, 1, 0, 1280, false));

    // Another source plays on; a sound that no longer opens is refused the same way.
    auto* other = GameObject::Create("SoundSource0")->AddComponent<AudioSource>();
    // The clip is given its length of 4000 frames up front, so it can be created and set even
    // though its opener returns null.
    other->SetClip(AudioClip::Streamed("cardoor_soundpkg", 1, kRate, 4000, [] { return nullptr; }));
    other->Play();
    EXPECT_FALSE(other->isPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AudioStream: cardoor_soundpkg: the sound does not open"));
}

}  // namespace
}  // namespace engine::testing_view
