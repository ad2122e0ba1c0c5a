/*
 * Wraps one open libsndfile handle for decoding during playback: Open checks the file and hands
 * the handle to the object, which owns it until destruction.
 */
#include "engine/backend/sdl/SndfileStream.h"

#include <sndfile.h>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SndfileStream> SndfileStream::Open(const std::filesystem::path& path, int channels,
                                                   int sampleRate) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        Log::Error("SndfileStream: cannot open " + path.string() + ": " + sf_strerror(nullptr));
        return nullptr;
    }
    // The caller's clip was set up with this format, and the file may have changed on disk since;
    // other values would play wrongly.
    if (info.channels != channels || info.samplerate != sampleRate) {
        sf_close(file);
        Log::Error("SndfileStream: " + path.string() + " is no longer " + std::to_string(channels) +
                   " channels at " + std::to_string(sampleRate) + " Hz");
        return nullptr;
    }
    // The constructor is private, so std::make_unique can't reach it.
    return std::unique_ptr<SndfileStream>(new SndfileStream(file));
}

// file_ is never null, since Open constructs only after a successful open, and copying is deleted,
// so it closes once.
SndfileStream::~SndfileStream() {
    sf_close(file_);
}

// `out` needs room for `frames` times the channel count. Returns frames read, 0 at the end, or -1
// when nothing was read and the handle reports an error.
int64_t SndfileStream::Read(int16_t* out, int64_t frames) {
    const sf_count_t got = sf_readf_short(file_, out, frames);
    if (got <= 0 && sf_error(file_) != SF_ERR_NO_ERROR) return -1;
    return got;
}

bool SndfileStream::Seek(int64_t frame) {
    // sf_seek returns the frame it landed on, so for frames from 0 up only an exact landing counts
    // as success.
    return sf_seek(file_, frame, SEEK_SET) == frame;
}

std::string SndfileStream::Error() const {
    return sf_strerror(file_);
}

}  // namespace engine
