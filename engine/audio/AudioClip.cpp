/*
 * Makes the three kinds of clip the audio code plays: samples held whole, a bare length, and a
 * stream opened on demand. Channels and sample rate are raised to at least 1 on each path, so
 * dividing by them is defined. Lengths are counted in frames, one sample per channel, so seconds
 * depend only on the rate.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)),
      channels_(std::max(1, channels)),
      sampleRate_(std::max(1, sampleRate)),
      samples_(std::move(samples)) {
    // Divides by the clamped member, not the raw argument: 44100 stereo samples give 22050 frames,
    // and a leftover half frame is not counted.
    frames_ = static_cast<int64_t>(samples_.size()) / channels_;
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float seconds, int sampleRate) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->sampleRate_ = std::max(1, sampleRate);
    // No negative, NaN or unbounded lengths: a day of sound is beyond any clip.
    constexpr double kMaxSeconds = 24.0 * 3600.0;
    // NaN fails the comparison and so becomes 0, like a negative length.
    const double bounded = seconds > 0.0f ? std::min(static_cast<double>(seconds), kMaxSeconds) : 0.0;
    clip->frames_ = static_cast<int64_t>(bounded * static_cast<double>(clip->sampleRate_));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Streamed(std::string name, int channels, int sampleRate, int64_t frames,
                                               StreamOpener open) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->channels_ = std::max(1, channels);
    clip->sampleRate_ = std::max(1, sampleRate);
    clip->frames_ = std::max<int64_t>(0, frames);
    clip->open_ = std::move(open);
    return clip;
}

std::unique_ptr<SoundStream> AudioClip::OpenStream() const {
    return open_ ? open_() : nullptr;
}

float AudioClip::Length() const {
    return static_cast<float>(frames_) / static_cast<float>(sampleRate_);
}

}  // namespace engine
