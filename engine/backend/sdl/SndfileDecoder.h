#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Decodes WAV and OGG data with libsndfile.
class SndfileDecoder {
public:
    // nullptr (logged) when the bytes are not a sound file libsndfile reads.
    static std::shared_ptr<AudioClip> Decode(const std::string& name,
                                             const std::vector<unsigned char>& bytes);
    static std::shared_ptr<AudioClip> DecodeFile(const std::string& name, const std::string& path);
};

}  // namespace engine
