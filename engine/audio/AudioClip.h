#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundStream.h"

namespace engine {

// A sound: interleaved 16-bit samples held whole, or (for long sounds) only the format and length
// with a way to decode the samples as they play. A clip made without samples still has a length
// (headless runs only need to know how long it plays).
class AudioClip {
public:
    using StreamOpener = std::function<std::unique_ptr<SoundStream>()>;

    AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples);
    // A silent clip of the given length, for headless runs and tests.
    static std::shared_ptr<AudioClip> Silent(std::string name, float seconds, int sampleRate = 22050);
    // A clip decoded as it plays: `open` gives a fresh decoder at the first frame, or nullptr (logged)
    // when the sound can no longer be read.
    static std::shared_ptr<AudioClip> Streamed(std::string name, int channels, int sampleRate, int64_t frames,
                                               StreamOpener open);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int64_t Frames() const { return frames_; }
    float Length() const;
    // Empty for silent and streamed clips.
    const std::vector<int16_t>& Samples() const { return samples_; }
    bool IsStreamed() const { return static_cast<bool>(open_); }
    // A fresh decoder at the first frame; nullptr when the clip is not streamed or its sound does not open.
    std::unique_ptr<SoundStream> OpenStream() const;

private:
    AudioClip() = default;
    std::string name_;
    int channels_ = 1;
    int sampleRate_ = 22050;
    int64_t frames_ = 0;
    std::vector<int16_t> samples_;
    StreamOpener open_;
};

}  // namespace engine
