#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/SoundStream.h"

struct sf_private_tag;

namespace engine {

// Decodes a WAV or OGG file with libsndfile as it is read, a few frames at a time.
class SndfileStream : public SoundStream {
public:
    // nullptr (logged) when the file does not open as sound or no longer has the given format.
    static std::unique_ptr<SndfileStream> Open(const std::filesystem::path& path, int channels,
                                               int sampleRate);
    ~SndfileStream() override;
    SndfileStream(const SndfileStream&) = delete;
    SndfileStream& operator=(const SndfileStream&) = delete;

    int64_t Read(int16_t* out, int64_t frames) override;
    bool Seek(int64_t frame) override;
    std::string Error() const override;

private:
    explicit SndfileStream(sf_private_tag* file) : file_(file) {}
    sf_private_tag* file_;
};

}  // namespace engine
