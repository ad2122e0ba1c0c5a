#pragma once

#include <string>

#include "tools/soundgen/SampleBuffer.h"

// Writes rendered samples through libsndfile: Ogg Vorbis when the path ends in ".ogg", 16-bit WAV when
// it ends in ".wav". The file appears whole or not at all (written next to the target, then renamed),
// and the same samples give the same bytes.
class ClipWriter {
public:
    // Empty on success, else what went wrong.
    static std::string Write(const SampleBuffer& clip, const std::string& name, const std::string& path);
};
