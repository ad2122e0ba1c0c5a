#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Decodes WAV and OGG data with libsndfile.
class SndfileDecoder {
public:
    // Sounds longer than this are decoded as they play, from their file.
    static constexpr float kStreamAfterSeconds = 4.0f;

    // The clip of the file `path` holding `bytes`: decoded whole when it is short, else streamed from
    // the file. nullptr (logged) when the bytes are not a sound file libsndfile reads.
    static std::shared_ptr<AudioClip> Load(const std::string& name, const std::filesystem::path& path,
                                           const std::vector<unsigned char>& bytes);
    // A clip that decodes the file as it plays; nullptr (logged) when it does not open as sound.
    static std::shared_ptr<AudioClip> Stream(const std::string& name, const std::filesystem::path& path);
    // nullptr (logged) when the bytes are not a sound file libsndfile reads.
    static std::shared_ptr<AudioClip> Decode(const std::string& name,
                                             const std::vector<unsigned char>& bytes);
    static std::shared_ptr<AudioClip> DecodeFile(const std::string& name, const std::string& path);
};

}  // namespace engine
