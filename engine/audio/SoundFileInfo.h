#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Reads only the length of a WAV or OGG Vorbis file from its headers, for headless runs that
// need to know how long a sound plays but never hear it.
class SoundFileInfo {
public:
    // A silent clip of the file's length; nullptr when the bytes are neither.
    static std::shared_ptr<AudioClip> SilentClip(const std::string& name,
                                                 const std::vector<std::uint8_t>& bytes);
    // Seconds, or a negative value when unknown.
    static float WavLength(const std::vector<std::uint8_t>& bytes);
    static float OggLength(const std::vector<std::uint8_t>& bytes);

    // Limits past which a header is taken as damaged.
    static constexpr std::uint32_t kMaxSampleRate = 768000;
    static constexpr std::uint32_t kMaxSeconds = 24 * 3600;
};

}  // namespace engine
