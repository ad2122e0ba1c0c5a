#include <AL/alc.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/backend/sdl/OpenAlAudioDevice.h"
#include "engine/backend/sdl/SndfileDecoder.h"
#include "engine/core/LogCapture.h"

namespace engine {
namespace {

// 8000 Hz mono 16-bit WAV of `frames` samples of a square wave.
std::vector<unsigned char> Wav(uint32_t frames) {
    uint32_t data = frames * 2;
    std::vector<unsigned char> b = {'R', 'I', 'F', 'F'};
    auto le32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    auto le16 = [&](uint16_t v) {
        b.push_back(static_cast<unsigned char>(v));
        b.push_back(static_cast<unsigned char>(v >> 8));
    };
    // The RIFF size leaves out the 8 bytes up to and including itself: 36 more header bytes plus
    // the samples, so 4000 frames give 8036.
    le32(36 + data);
    for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<unsigned char>(c));
    le32(16);
    le16(1);
    le16(1);
    le32(8000);
    // Bytes per second and the block size after it must agree with mono 16-bit sound: 8000 * 2 =
    // 16000, and 2.
    le32(16000);
    le16(2);
    le16(16);
    for (char c : std::string("data")) b.push_back(static_cast<unsigned char>(c));
    le32(data);
    // The sign flips every 20 samples, a period of 40, which at 8000 Hz is a 200 Hz tone.
    for (uint32_t i = 0; i < frames; ++i) le16((i / 20) % 2 ? 8000 : static_cast<uint16_t>(-8000));
    return b;
}

TEST(SndfileDecoderTest, DecodesWavAndRefusesJunk) {
    auto clip = SndfileDecoder::Decode("beep", Wav(4000));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->SampleRate(), 8000);
    EXPECT_EQ(clip->Frames(), 4000);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    EXPECT_EQ(SndfileDecoder::Decode("junk", std::vector<unsigned char>(100, 7)), nullptr);
}

TEST(OpenAlAudioDeviceTest, PlaysPausesAndRecordsOnTheNullDriver) {
    auto device = OpenAlAudioDevice::Open();
    if (!device) GTEST_SKIP() << "no OpenAL device (ALSOFT_DRIVERS=null expected)";
    int voice = device->CreateVoice();
    ASSERT_NE(voice, 0);
    auto clip = SndfileDecoder::Decode("beep", Wav(8000));
    ASSERT_NE(clip, nullptr);
    // Looping keeps the 1 s clip from running out between the checks, however slowly the test
    // runs.
    device->Play(voice, clip, 0.25f, 0.5f, 1.2f, true, false);
    EXPECT_TRUE(device->IsPlaying(voice));
    // Only a lower bound, since playback moves on by itself; 0.2 leaves some slack under the 0.25
    // start.
    EXPECT_GE(device->Position(voice), 0.2f);
    device->Pause(voice);
    EXPECT_TRUE(device->IsPaused(voice));
    device->Resume(voice);
    EXPECT_TRUE(device->IsPlaying(voice));
    device->Stop(voice);
    EXPECT_FALSE(device->IsPlaying(voice));
    ASSERT_EQ(device->Recorder().Plays().size(), 1u);
    EXPECT_FLOAT_EQ(device->Recorder().Plays()[0].pitch, 1.2f);
    device->DestroyVoice(voice);
}

// Shared by both context makers below, so a test that reads it must set it to 0 first.
int g_contextsMade = 0;

ALCcontext* CountedContext(ALCdevice* device) {
    ++g_contextsMade;
    return alcCreateContext(device, nullptr);
}

// Counts the attempt even though it fails, so a retry by the device would show in the count.
ALCcontext* NoContext(ALCdevice*) {
    ++g_contextsMade;
    return nullptr;
}

// The context is made once, at the first voice: opening the device makes none, and sounds play on it.
TEST(OpenAlAudioDeviceTest, MakesItsContextAtTheFirstVoiceAndOnlyOnce) {
    g_contextsMade = 0;
    auto device = OpenAlAudioDevice::Open(CountedContext);
    if (!device) GTEST_SKIP() << "no OpenAL device (ALSOFT_DRIVERS=null expected)";
    EXPECT_EQ(g_contextsMade, 0);
    // OpenAL's current context is shared by the whole process, so this also needs earlier tests to
    // have left none behind.
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    const int first = device->CreateVoice();
    const int second = device->CreateVoice();
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(g_contextsMade, 1);
    EXPECT_NE(alcGetCurrentContext(), nullptr);
    auto clip = SndfileDecoder::Decode("beep", Wav(8000));
    ASSERT_NE(clip, nullptr);
    device->Play(second, clip, 0.0f, 1.0f, 1.0f, true, false);
    EXPECT_TRUE(device->IsPlaying(second));
    EXPECT_FALSE(device->IsPlaying(first));
    device->DestroyVoice(first);
    device->DestroyVoice(second);
    // Destroying the device must also clear the current context, or the next test would start with
    // a stale one.
    device.reset();
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
}

// A device whose context cannot be made says so once; every voice asked of it is silent, and what
// plays on it is still recorded (a source asks for a voice again at each play while it has none).
TEST(OpenAlAudioDeviceTest, AContextThatCannotBeMadeIsLoggedOnceAndEveryVoiceIsSilent) {
    g_contextsMade = 0;
    // Set up before Open, so that an error logged while opening would be counted as well.
    LogCapture log;
    auto device = OpenAlAudioDevice::Open(NoContext);
    if (!device) GTEST_SKIP() << "no OpenAL device (ALSOFT_DRIVERS=null expected)";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    auto clip = SndfileDecoder::Decode("beep", Wav(8000));
    ASSERT_NE(clip, nullptr);
    // Three rounds tell "once" from "once per voice": the recorder must reach 3 while the context
    // count and the error count stay at 1. Each round also puts voice 0 through the other calls,
    // which must have no effect on it.
    for (int i = 0; i < 3; ++i) {
        const int voice = device->CreateVoice();
        EXPECT_EQ(voice, 0);
        device->Play(voice, clip, 0.1f, 1.0f, 1.0f, true, false);
        EXPECT_FALSE(device->IsPlaying(voice));
        // The play asked for an offset of 0.1, but a voice that has no source reports 0.
        EXPECT_FLOAT_EQ(device->Position(voice), 0.0f);
        device->SetVolume(voice, 0.5f);
        device->Pause(voice);
        EXPECT_FALSE(device->IsPaused(voice));
        device->Resume(voice);
        device->Stop(voice);
        device->DestroyVoice(voice);
    }
    EXPECT_EQ(g_contextsMade, 1);
    EXPECT_EQ(device->Recorder().Plays().size(), 3u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OpenAlAudioDevice: no audio context"));
    device.reset();
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
}

}  // namespace
}  // namespace engine
