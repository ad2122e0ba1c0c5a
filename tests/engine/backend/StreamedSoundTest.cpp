/*
 * Writes short synthetic sounds into a temporary folder with libsndfile, then checks how they load
 * and play as whole clips and as streams. The stream playback tests use the whole decode of the
 * same file as the reference and compare it with the samples the device's recorder kept for the
 * voice. Tests on NullAudioDevice step time by hand through Update, while the OpenAL ones run in
 * real time and poll with WaitFor. Where a file is cut or removed, that happens after Stream has
 * returned its clip, so the failure shows up during playback.
 */
#include <AL/alc.h>
#include <AL/efx.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/NullAudioDevice.h"
#include "engine/backend/sdl/OpenAlAudioDevice.h"
#include "engine/backend/sdl/SndfileDecoder.h"
#include "engine/core/LogCapture.h"
#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

enum class Kind { Wav, Ogg };

// A two-tone sound written with libsndfile, `seconds` long.
std::filesystem::path WriteSound(const std::filesystem::path& folder, const std::string& name, Kind kind,
                                 int channels, int rate, double seconds) {
    const std::filesystem::path path = folder / (name + (kind == Kind::Wav ? ".wav" : ".ogg"));
    // libsndfile needs the channels, rate and format filled in before a file is opened for
    // writing.
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = kind == Kind::Wav ? (SF_FORMAT_WAV | SF_FORMAT_PCM_16) : (SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // With a null handle sf_strerror describes the last failed open. EXPECT is used because a
    // gtest ASSERT cannot return from a function that gives back a value, hence the separate check
    // below.
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    if (!file) return path;
    // Counted in frames, one sample per channel each: 5.0 s at 8000 Hz is 40000 frames, which is
    // 80000 samples in stereo.
    const auto frames = static_cast<int64_t>(seconds * rate);
    std::vector<int16_t> samples;
    for (int64_t f = 0; f < frames; ++f) {
        const double t = static_cast<double>(f) / rate;
        // Samples are interleaved by channel. The first channel carries 330 Hz and the second 440
        // Hz, so swapped or merged channels would not match. The two amplitudes add up to at most
        // 12000, well inside 16 bits.
        for (int c = 0; c < channels; ++c)
            samples.push_back(static_cast<int16_t>(9000.0 * std::sin(2.0 * M_PI * (330.0 + 110.0 * c) * t) +
                                                   3000.0 * std::sin(2.0 * M_PI * 3.0 * t)));
    }
    // The writef form takes a count of frames, not samples. The close completes the header and
    // flushes the data, which the callers read back straight away.
    sf_writef_short(file, samples.data(), frames);
    sf_close(file);
    return path;
}

std::vector<unsigned char> Bytes(const std::filesystem::path& path) {
    // Stream buffer iterators hand over the raw bytes with no whitespace skipped. A file that does
    // not open gives an empty vector.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The whole decode played `count` samples long, going round when looping.
std::vector<int16_t> Looped(const std::vector<int16_t>& whole, size_t count) {
    // The size reached so far is also the next index, wrapped by the length: {1, 2, 3} asked for 5
    // samples gives {1, 2, 3, 1, 2}. An empty decode gives an empty result, which also avoids a
    // modulo by zero.
    std::vector<int16_t> out;
    while (!whole.empty() && out.size() < count) out.push_back(whole[out.size() % whole.size()]);
    return out;
}

// Polls every 10 ms and returns false once the time is up. The condition is tested before the
// clock, so one that already holds passes whatever the limit.
bool WaitFor(const std::function<bool()>& done, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(StreamedSoundTest, OnlySoundsLongerThanAFewSecondsAreStreamed) {
    TempFolder folder;
    struct Case {
        Kind kind;
        int channels;
        int rate;
        double seconds;
        bool streamed;
    };
    // The cases close in on the limit from 3.9 s, kept whole, and 5.0 s, streamed; the exact limit
    // is not fixed here. Both formats appear on both sides, so the length decides and not the
    // format.
    const Case cases[] = {
        {Kind::Wav, 1, 8000, 1.0, false}, {Kind::Wav, 1, 8000, 3.9, false},  {Kind::Wav, 2, 8000, 5.0, true},
        {Kind::Ogg, 2, 22050, 6.0, true}, {Kind::Ogg, 1, 22050, 1.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + (c.kind == Kind::Wav ? " s wav" : " s ogg"));
        const auto path = WriteSound(folder.path(), "bg1_soundpkg", c.kind, c.channels, c.rate, c.seconds);
        auto clip = SndfileDecoder::Load("bg1_soundpkg", path, Bytes(path));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->IsStreamed(), c.streamed);
        // A clip is either streamed or holds its samples, never both.
        EXPECT_EQ(clip->Samples().empty(), c.streamed);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->SampleRate(), c.rate);
        EXPECT_NEAR(clip->Length(), c.seconds, 0.01);
    }
    LogCapture log;
    // Nothing is written at that path, and 64 equal bytes form no sound header. The load must
    // return null and log the clip's name rather than throw.
    EXPECT_EQ(SndfileDecoder::Load("junk", folder.path() / "junk.wav", std::vector<unsigned char>(64, 3)),
              nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SndfileDecoder: cannot decode junk"));
}

TEST(StreamedSoundTest, AStreamedFilePlaysTheSamplesOfItsWholeDecodeRoundEveryLoop) {
    TempFolder folder;
    for (Kind kind : {Kind::Wav, Kind::Ogg}) {
        for (bool loop : {false, true}) {
            SCOPED_TRACE(std::string(kind == Kind::Wav ? "wav" : "ogg") + (loop ? ", looping" : ""));
            // 1.3 s at 22050 Hz: the last chunk is short and a loop wraps inside the queue.
            const auto path = WriteSound(folder.path(), "night_bg_soundpkg", kind, 2, 22050, 1.3);
            // Two routes to the same file: the full decode is the reference, the stream is what
            // gets played.
            auto whole = SndfileDecoder::DecodeFile("night_bg_soundpkg", path.string());
            auto clip = SndfileDecoder::Stream("night_bg_soundpkg", path);
            ASSERT_NE(whole, nullptr);
            ASSERT_NE(clip, nullptr);
            ASSERT_TRUE(clip->IsStreamed());
            EXPECT_EQ(clip->Frames(), whole->Frames());
            NullAudioDevice device;
            // Switched on before Play, so that the recording starts with the first samples fed.
            device.Recorder().KeepSamples(true);
            const int voice = device.CreateVoice();
            device.Play(voice, clip, 0.0f, 1.0f, 1.0f, loop, false);
            // 30 steps of 0.1 s make 3 s. That is past the end of a 1.3 s sound played once, and
            // past two full rounds (2.6 s) of a looping one, which the size check below relies on.
            for (int i = 0; i < 30; ++i) device.Update(0.1f);
            const std::vector<int16_t> fed = device.Recorder().SamplesOf(voice);
            if (loop) {
                EXPECT_TRUE(device.IsPlaying(voice));
                ASSERT_GT(fed.size(), 2 * whole->Samples().size());
                EXPECT_TRUE(fed == Looped(whole->Samples(), fed.size()));
            } else {
                EXPECT_FALSE(device.IsPlaying(voice));
                EXPECT_TRUE(fed == whole->Samples());
            }
        }
    }
}

TEST(StreamedSoundTest, AFileCutShortOrGoneWhileStreamedIsLoggedAndItsStreamStops) {
    TempFolder folder;
    struct Case {
        const char* what;
        Kind kind;
        const char* error;
    };
    const Case cases[] = {
        {"wav cut in half", Kind::Wav, "the data ends at frame"},
        {"ogg cut in half", Kind::Ogg, "the data ends at frame"},
        {"file removed", Kind::Wav, "the sound does not open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = WriteSound(folder.path(), "bg_login_soundpkg", c.kind, 1, 8000, 5.0);
        auto clip = SndfileDecoder::Stream("bg_login_soundpkg", path);
        ASSERT_NE(clip, nullptr);
        // The clip already exists with its full length known. Removing the file must then give an
        // open error, and halving it must give a stream that runs out before the promised end.
        if (std::string(c.what) == "file removed")
            std::filesystem::remove(path);
        else
            std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
        LogCapture log;
        NullAudioDevice device;
        const int voice = device.CreateVoice();
        // Played as a loop, which would not end by itself, so a voice that stops can only have
        // stopped because of the error.
        device.Play(voice, clip, 0.0f, 1.0f, 1.0f, true, false);
        // At most 8 s of stepped time for a 5 s sound, left early as soon as the voice stops.
        for (int i = 0; i < 80 && device.IsPlaying(voice); ++i) device.Update(0.1f);
        EXPECT_FALSE(device.IsPlaying(voice));
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("AudioStream: bg_login_soundpkg: ") + c.error))
            << (log.lines().empty() ? "" : log.lines().back().message);
    }
}

// The context asks for no effect sends (their state in every one of OpenAL's voices was most of
// its memory), and sounds still play on it.
TEST(StreamedSoundTest, TheOpenAlContextHasNoEffectSendsAndStillPlays) {
    auto device = OpenAlAudioDevice::Open();
    if (!device) GTEST_SKIP() << "no OpenAL device (ALSOFT_DRIVERS=null expected)";
    const int voice = device->CreateVoice();
    ASSERT_NE(voice, 0);
    ALCcontext* context = alcGetCurrentContext();
    ASSERT_NE(context, nullptr);
    // Starts at a value the check rejects, so a query that writes nothing cannot pass as zero
    // sends.
    ALCint sends = -1;
    alcGetIntegerv(alcGetContextsDevice(context), ALC_MAX_AUXILIARY_SENDS, 1, &sends);
    EXPECT_EQ(sends, 0);
    TempFolder folder;
    const auto path = WriteSound(folder.path(), "click_soundpkg", Kind::Wav, 1, 8000, 0.3);
    auto clip = SndfileDecoder::DecodeFile("click_soundpkg", path.string());
    ASSERT_NE(clip, nullptr);
    device->Play(voice, clip, 0.0f, 1.0f, 1.0f, false, false);
    EXPECT_TRUE(device->IsPlaying(voice));
    // The sound lasts 0.3 s of real time; the 3 s limit leaves room for a slow machine.
    EXPECT_TRUE(WaitFor([&] { return !device->IsPlaying(voice); }, 3.0));
}

TEST(StreamedSoundTest, OpenAlPlaysAStreamThroughItsQueueOnTheNullDriver) {
    auto device = OpenAlAudioDevice::Open();
    if (!device) GTEST_SKIP() << "no OpenAL device (ALSOFT_DRIVERS=null expected)";
    TempFolder folder;
    const auto path = WriteSound(folder.path(), "bg1_soundpkg", Kind::Ogg, 2, 8000, 0.9);
    auto whole = SndfileDecoder::DecodeFile("bg1_soundpkg", path.string());
    auto clip = SndfileDecoder::Stream("bg1_soundpkg", path);
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(whole, nullptr);
    device->Recorder().KeepSamples(true);
    const int voice = device->CreateVoice();
    ASSERT_NE(voice, 0);

    device->Play(voice, clip, 0.5f, 0.8f, 1.0f, true, false);
    EXPECT_TRUE(device->IsPlaying(voice));
    // Playback starts at 0.5 s into a 0.9 s loop, so a position below 0.3 s later on is only
    // reached by wrapping round.
    EXPECT_GE(device->Position(voice), 0.5f);
    // Round the end of the loop: the feeder has queued the start again.
    ASSERT_TRUE(WaitFor([&] { return device->Position(voice) < 0.3f; }, 3.0)) << device->Position(voice);
    EXPECT_TRUE(device->IsPlaying(voice));
    device->Pause(voice);
    EXPECT_TRUE(device->IsPaused(voice));
    const float paused = device->Position(voice);
    // Real time goes by here, so a position that still advanced under the pause would show.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_FLOAT_EQ(device->Position(voice), paused);
    device->Resume(voice);
    EXPECT_TRUE(device->IsPlaying(voice));
    // Taken once into a local vector, so the comparison below uses one fixed length even if more
    // is queued meanwhile.
    std::vector<int16_t> fed = device->Recorder().SamplesOf(voice);
    const size_t skipped = 4000 * 2;  // the start offset, in samples
    ASSERT_GT(fed.size(), whole->Samples().size() - skipped);
    // The order expected from a start in mid-sound: the tail from 0.5 s (4000 frames of 2
    // channels, 8000 samples), then the skipped head, and round again. Having more samples than
    // the tail proves that the head was fed too.
    std::vector<int16_t> rotated(whole->Samples().begin() + skipped, whole->Samples().end());
    rotated.insert(rotated.end(), whole->Samples().begin(), whole->Samples().begin() + skipped);
    EXPECT_TRUE(fed == Looped(rotated, fed.size()));

    // Without the loop it ends by itself; stopped, it stays stopped.
    device->SetLoop(voice, false);
    EXPECT_TRUE(WaitFor([&] { return !device->IsPlaying(voice); }, 4.0));
    device->Play(voice, clip, 0.0f, 0.8f, 1.0f, true, false);
    device->Stop(voice);
    // Leaves time for a late refill of the queue to start the voice again, which would fail the
    // checks below.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    EXPECT_FALSE(device->IsPlaying(voice));
    EXPECT_FLOAT_EQ(device->Position(voice), 0.0f);

    // A file cut short under a playing stream: logged by the feeder, and the voice falls silent.
    const auto longer = WriteSound(folder.path(), "night_bg_soundpkg", Kind::Wav, 1, 8000, 6.0);
    auto cut = SndfileDecoder::Stream("night_bg_soundpkg", longer);
    ASSERT_NE(cut, nullptr);
    // About one of the six seconds is left, so the break is reached well within the 4 s wait.
    std::filesystem::resize_file(longer, std::filesystem::file_size(longer) / 6);
    LogCapture log;
    device->Play(voice, cut, 0.0f, 1.0f, 1.0f, false, false);
    EXPECT_TRUE(WaitFor([&] { return !device->IsPlaying(voice); }, 4.0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AudioStream: night_bg_soundpkg: the data ends at frame"));
    device->DestroyVoice(voice);
}

}  // namespace
}  // namespace engine
