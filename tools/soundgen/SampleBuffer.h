/*
 * Carries a clip's samples together with the rate and channel count needed to read them.
 */
#pragma once

#include <cstddef>
#include <vector>

// Interleaved float samples in -1..1.
struct SampleBuffer {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;

    // Eight stereo samples are 4 frames.
    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
};
