/*
 * Works out how long a sound lasts without decoding it, and wraps the result in a silent clip. WAV
 * length is data bytes over bytes per second; OGG length is the final sample count over the sample
 * rate. Each reader first checks the file's signature and answers -1 for a foreign or unusable
 * file, which lets SilentClip try one after the other.
 */
#include "engine/audio/SoundFileInfo.h"

#include <cstring>

namespace engine {

namespace {

// Does no bounds check: the caller makes sure that four bytes exist at this offset.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t Le16(const std::vector<std::uint8_t>& b, size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

bool Tag(const std::vector<std::uint8_t>& b, size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}

}  // namespace

float SoundFileInfo::WavLength(const std::vector<std::uint8_t>& b) {
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return -1.0f;
    std::uint32_t byteRate = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::uint32_t size = Le32(b, at + 4);
        // The byte rate lies 8 bytes into the chunk body. It must come before the data chunk:
        // 88200 data bytes at 44100 bytes per second give 2 s.
        if (Tag(b, at, "fmt ") && at + 8 + 16 <= b.size()) byteRate = Le32(b, at + 8 + 8);
        if (Tag(b, at, "data")) {
            if (byteRate == 0) return -1.0f;
            // A truncated file plays only what it holds.
            size_t avail = b.size() - (at + 8);
            return static_cast<float>(std::min<size_t>(size, avail)) / static_cast<float>(byteRate);
        }
        // Chunk bodies are padded to an even size, so a size of 5 moves on by 8 + 5 + 1 = 14
        // bytes. The check below ends the walk if the sum wraps around.
        size_t next = at + 8 + size + (size & 1);
        if (next <= at) break;
        at = next;
    }
    return -1.0f;
}

float SoundFileInfo::OggLength(const std::vector<std::uint8_t>& b) {
    if (!Tag(b, 0, "OggS")) return -1.0f;
    // The Vorbis identification header sits in the first page: "\x01vorbis", version, channels, rate.
    std::uint32_t rate = 0;
    // The page header varies in length, so the marker is searched for near the start. The rate
    // follows 12 bytes after it (1 type, 6 name, 4 version, 1 channels), hence the 16 bytes
    // required.
    for (size_t at = 0; at + 16 <= b.size() && at < 512; ++at) {
        if (b[at] == 1 && std::memcmp(b.data() + at + 1, "vorbis", 6) == 0) {
            rate = Le32(b, at + 12);
            break;
        }
    }
    if (rate == 0 || rate > kMaxSampleRate) return -1.0f;
    // The last page that finishes a packet holds the sample count as its granule position; a page
    // that finishes none carries -1. A count beyond any real sound is a damaged file.
    for (size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
        // The scan runs backwards from the last place a 27-byte page header fits, so the first
        // usable page found is the last in the file.
        if (Tag(b, at, "OggS") && at + 14 <= b.size()) {
            std::uint64_t granule = static_cast<std::uint64_t>(Le32(b, at + 6)) |
                                    (static_cast<std::uint64_t>(Le32(b, at + 10)) << 32);
            if (granule != ~std::uint64_t{0}) {
                // Limits the count to a day of sound at this rate.
                if (granule > static_cast<std::uint64_t>(kMaxSeconds) * rate) return -1.0f;
                return static_cast<float>(static_cast<double>(granule) / static_cast<double>(rate));
            }
        }
        // Tested before the decrement, because an unsigned index would wrap below 0.
        if (at == 0) break;
    }
    (void)Le16;
    return -1.0f;
}

std::shared_ptr<AudioClip> SoundFileInfo::SilentClip(const std::string& name,
                                                     const std::vector<std::uint8_t>& bytes) {
    float seconds = WavLength(bytes);
    if (seconds < 0) seconds = OggLength(bytes);
    if (seconds < 0) return nullptr;
    return AudioClip::Silent(name, seconds);
}

}  // namespace engine
