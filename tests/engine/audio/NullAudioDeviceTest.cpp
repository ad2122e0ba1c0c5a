/*
 * Drives the silent audio device by hand: a test makes a voice, plays a generated silent clip on
 * it, moves time on with Update and reads the voice's state back. No real clock is involved, so a
 * position is the start offset plus the Update steps times the pitch. The recorder is a separate
 * log of the plays asked for, whatever the voice is doing now.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioDevice.h"

namespace engine {
namespace {

TEST(NullAudioDeviceTest, RecordsEveryPlayWithItsSettings) {
    NullAudioDevice device;
    int voice = device.CreateVoice();
    auto clip = AudioClip::Silent("ui_dianji_soundpkg", 0.5f);
    device.Play(voice, clip, 0.0f, 0.8f, 1.5f, false, false);
    // Same voice again with no Stop between: both plays stay in the record, in call order.
    device.Play(voice, clip, 0.25f, 0.3f, 1.0f, true, true);
    device.Play(voice, nullptr, 0.0f, 1.0f, 1.0f, false, false);  // no clip: nothing recorded
    const auto& plays = device.Recorder().Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "ui_dianji_soundpkg");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.5f);
    EXPECT_FALSE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[1].offset, 0.25f);
    EXPECT_TRUE(plays[1].loop);
    EXPECT_TRUE(plays[1].muted);
    EXPECT_EQ(device.Recorder().CountOf("ui_dianji_soundpkg"), 2u);
}

TEST(NullAudioDeviceTest, ClipEndsAfterLengthOverPitchUnlessLooping) {
    NullAudioDevice device;
    int once = device.CreateVoice();
    int looped = device.CreateVoice();
    auto clip = AudioClip::Silent("c", 1.0f, 1000);
    device.Play(once, clip, 0.0f, 1.0f, 2.0f, false, false);
    device.Play(looped, clip, 0.0f, 1.0f, 1.0f, true, false);
    device.Update(0.25f);
    EXPECT_TRUE(device.IsPlaying(once));
    EXPECT_FLOAT_EQ(device.Position(once), 0.5f);
    device.Update(0.25f);  // 0.5 s at pitch 2 covers the whole clip
    EXPECT_FALSE(device.IsPlaying(once));
    // The looped voice has run 0.25 + 0.25 + 0.75 = 1.25 s at pitch 1; wrapped at the 1 s clip
    // length, that leaves 0.25.
    device.Update(0.75f);
    EXPECT_TRUE(device.IsPlaying(looped));
    EXPECT_FLOAT_EQ(device.Position(looped), 0.25f);
}

TEST(NullAudioDeviceTest, PauseKeepsPositionAndResumeContinues) {
    NullAudioDevice device;
    int voice = device.CreateVoice();
    device.Play(voice, AudioClip::Silent("c", 2.0f, 1000), 0.0f, 1.0f, 1.0f, false, false);
    device.Update(0.5f);
    device.Pause(voice);
    // Time spent paused must not count, or the position below would be 1.5.
    device.Update(1.0f);
    EXPECT_FALSE(device.IsPlaying(voice));
    EXPECT_TRUE(device.IsPaused(voice));
    EXPECT_FLOAT_EQ(device.Position(voice), 0.5f);
    device.Resume(voice);
    device.Update(0.5f);
    EXPECT_FLOAT_EQ(device.Position(voice), 1.0f);
    device.Stop(voice);
    device.Resume(voice);  // nothing to resume after a stop
    EXPECT_FALSE(device.IsPlaying(voice));
}

}  // namespace
}  // namespace engine
