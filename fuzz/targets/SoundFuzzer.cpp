// Sound files (WAV, OGG Vorbis): the header readers give a finite length of at most a day, or none;
// a silent clip made from them has a sane frame count; libsndfile's decoder gives a clip or nothing.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundFileInfo.h"
#include "engine/backend/sdl/SndfileDecoder.h"
#include "engine/core/LogCapture.h"
#include "fuzz/support/FuzzCheck.h"

namespace {

void CheckLength(float seconds) {
    FUZZ_CHECK(std::isfinite(seconds), "a length is a number");
    FUZZ_CHECK(seconds < 0.0f || seconds <= engine::SoundFileInfo::kMaxSeconds * 1.001f,
               "a known length is at most a day");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    const std::vector<std::uint8_t> bytes(data, data + size);
    CheckLength(engine::SoundFileInfo::WavLength(bytes));
    CheckLength(engine::SoundFileInfo::OggLength(bytes));
    if (auto clip = engine::SoundFileInfo::SilentClip("fuzz", bytes)) {
        FUZZ_CHECK(clip->Frames() >= 0, "a silent clip has no negative length");
        CheckLength(clip->Length());
    }
    if (auto clip = engine::SndfileDecoder::Decode("fuzz", std::vector<unsigned char>(bytes.begin(), bytes.end()))) {
        FUZZ_CHECK(clip->Frames() >= 0 && clip->SampleRate() > 0, "a decoded clip has a length and a rate");
    }
    return 0;
}
