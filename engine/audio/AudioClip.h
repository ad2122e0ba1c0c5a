#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: interleaved 16-bit samples. A clip made without samples still has a length
// (headless runs only need to know how long it plays).
class AudioClip {
public:
    AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples);
    // A silent clip of the given length, for headless runs and tests.
    static std::shared_ptr<AudioClip> Silent(std::string name, float seconds, int sampleRate = 22050);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int64_t Frames() const { return frames_; }
    float Length() const;
    const std::vector<int16_t>& Samples() const { return samples_; }

private:
    AudioClip() = default;
    std::string name_;
    int channels_ = 1;
    int sampleRate_ = 22050;
    int64_t frames_ = 0;
    std::vector<int16_t> samples_;
};

}  // namespace engine
