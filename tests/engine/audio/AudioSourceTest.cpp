/*
 * Checks playback state and sound length through the device's recorder instead of by ear. The
 * fixture gives a test a fresh device and one AudioSource; the test calls Play, Pause or Stop,
 * moves time on with Step, and compares the source's state with the plays recorded. The WAV test
 * needs neither device nor scene and builds its file bytes in memory.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFileInfo.h"
#include "tests/engine/ui/ViewSceneFixture.h"

namespace engine::testing_view {
namespace {

class AudioSourceTest : public ViewScene {
protected:
    void SetUp() override {
        ViewScene::SetUp();
        AudioDevice::SetCurrent(nullptr);  // a fresh null device with an empty recorder
        go = GameObject::Create("SoundSource0");
        source = go->AddComponent<AudioSource>();
    }
    GameObject* go = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayRecordsClipVolumePitchLoopAndEndsAfterItsLength) {
    source->SetClip(AudioClip::Silent("snd_zombieDead1_soundpkg", 0.5f, 1000));
    source->SetVolume(0.7f);
    source->SetPitch(2.0f);
    source->Play();
    const auto& plays = AudioDevice::Current().Recorder().Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "snd_zombieDead1_soundpkg");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.7f);
    EXPECT_FLOAT_EQ(plays[0].pitch, 2.0f);
    EXPECT_FALSE(plays[0].loop);
    EXPECT_TRUE(source->isPlaying());
    Step(7);  // 7/32 s at pitch 2 is 0.4375 s of the clip
    EXPECT_TRUE(source->isPlaying());
    // The eighth step brings the position to 8/32 * 2 = 0.5 s, exactly the clip length, and
    // reaching it must already end playback.
    Step(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseKeepsThePositionForTheNextPlayAndStopRewinds) {
    source->SetClip(AudioClip::Silent("bg1_soundpkg", 4.0f, 1000));
    source->SetLoop(true);
    source->SetMute(true);
    source->Play();
    // 16 steps of 1/32 s give the 0.5 s that the second play must report as its offset.
    Step(16);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->Play();  // from the saved position
    const auto& plays = AudioDevice::Current().Recorder().Plays();
    // Resuming through Play adds a record of its own, so the resumed play is at index 1.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_FLOAT_EQ(plays[1].offset, 0.5f);
    EXPECT_TRUE(plays[1].muted);
    EXPECT_TRUE(plays[1].loop);
    source->Stop();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    source->SetClip(nullptr);
    source->Play();  // no clip: nothing
    EXPECT_EQ(AudioDevice::Current().Recorder().Plays().size(), 2u);
}

TEST(SoundFileInfoTest, LengthFromWavHeaderAndRejectsOtherBytes) {
    // 8000 Hz mono 16-bit, 4000 data bytes: a quarter second.
    std::vector<std::uint8_t> wav = {'R', 'I', 'F',  'F',  0,   0,   0,    0,    'W',  'A', 'V',
                                     'E', 'f', 'm',  't',  ' ', 16,  0,    0,    0,    1,   0,
                                     1,   0,   0x40, 0x1F, 0,   0,   0x80, 0x3E, 0,    0,   2,
                                     0,   16,  0,    'd',  'a', 't', 'a',  0xA0, 0x0F, 0,   0};
    // The 44 header bytes end in A0 0F 00 00, little-endian for 4000, so the length is 4000 /
    // (8000 * 2) = 0.25 s. The RIFF size bytes stay zero, so the result must not depend on them.
    wav.resize(wav.size() + 4000, 0);
    EXPECT_FLOAT_EQ(SoundFileInfo::WavLength(wav), 0.25f);
    auto clip = SoundFileInfo::SilentClip("x", wav);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.25f, 1e-3f);
    // A header announcing more data than the file holds counts what is there.
    wav.resize(wav.size() - 2000);
    EXPECT_FLOAT_EQ(SoundFileInfo::WavLength(wav), 0.125f);
    EXPECT_EQ(SoundFileInfo::SilentClip("junk", std::vector<std::uint8_t>{1, 2, 3}), nullptr);
}

}  // namespace
}  // namespace engine::testing_view
