/*
 * Turns sound bytes or files into clips through libsndfile, either decoded whole into memory or
 * opened again for streaming at playback. Bytes in memory reach the library through callbacks that
 * share a small cursor over the caller's vector. Load reads the header for the length, closes that
 * handle, then hands over to Stream or Decode, which open the sound afresh and check it again.
 * Failures are logged and come back as nullptr.
 */
#include "engine/backend/sdl/SndfileDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/backend/sdl/SndfileStream.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// A read cursor that doesn't own the bytes: the vector and this struct must both outlive the
// SNDFILE opened over them.
struct Memory {
    const std::vector<unsigned char>* bytes;
    sf_count_t pos = 0;
};

sf_count_t Length(void* user) {
    return static_cast<sf_count_t>(static_cast<Memory*>(user)->bytes->size());
}

// The result is clamped to the data. With 100 bytes, SEEK_END and -10 give 90, while SEEK_SET and
// 150 give 100.
sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* m = static_cast<Memory*>(user);
    sf_count_t size = static_cast<sf_count_t>(m->bytes->size());
    sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->pos : size;
    m->pos = std::clamp<sf_count_t>(base + offset, 0, size);
    return m->pos;
}

sf_count_t Read(void* ptr, sf_count_t count, void* user) {
    auto* m = static_cast<Memory*>(user);
    sf_count_t size = static_cast<sf_count_t>(m->bytes->size());
    // Near the end the count shrinks: 100 bytes with pos at 90 and a request for 64 yield 10, and
    // the next call yields 0, which libsndfile takes as end of data.
    sf_count_t n = std::clamp<sf_count_t>(size - m->pos, 0, count);
    if (n > 0) std::memcpy(ptr, m->bytes->data() + m->pos, static_cast<size_t>(n));
    m->pos += n;
    return n;
}

// The handles here are opened with SFM_READ, so this just fills the table's write slot.
sf_count_t Write(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t Tell(void* user) {
    return static_cast<Memory*>(user)->pos;
}

// Later code divides by samplerate, sizes buffers by channels and casts frames to an unsigned
// size, so zero or negative values must stop here.
bool Usable(const SF_INFO& info) {
    return info.channels > 0 && info.frames >= 0 && info.samplerate > 0;
}

// The file over `memory` with its header read; nullptr (logged) when it is not a usable sound.
SNDFILE* OpenMemory(const std::string& name, Memory& memory, SF_INFO& info) {
    // One table serves every open because it holds no state; the cursor travels separately as the
    // user pointer.
    static SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (!file) {
        // With no handle to ask, a null argument makes sf_strerror report the failed open.
        Log::Error("SndfileDecoder: cannot decode " + name + ": " + sf_strerror(nullptr));
        return nullptr;
    }
    if (!Usable(info)) {
        sf_close(file);
        Log::Error("SndfileDecoder: bad header in " + name);
        return nullptr;
    }
    return file;
}

}  // namespace

std::shared_ptr<AudioClip> SndfileDecoder::Load(const std::string& name, const std::filesystem::path& path,
                                                const std::vector<unsigned char>& bytes) {
    Memory memory{&bytes};
    SF_INFO info{};
    SNDFILE* file = OpenMemory(name, memory, info);
    if (!file) return nullptr;
    sf_close(file);
    // 220500 frames at 44100 Hz are 5 seconds and stream; a sound of exactly 4 seconds is still
    // decoded whole.
    const double seconds = static_cast<double>(info.frames) / info.samplerate;
    // The path is kept for opens that happen later, so it is made absolute to survive a change of
    // working directory.
    if (seconds > kStreamAfterSeconds) return Stream(name, std::filesystem::absolute(path));
    return Decode(name, bytes);
}

std::shared_ptr<AudioClip> SndfileDecoder::Stream(const std::string& name,
                                                  const std::filesystem::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        Log::Error("SndfileDecoder: cannot open " + path.string() + ": " + sf_strerror(nullptr));
        return nullptr;
    }
    sf_close(file);
    if (!Usable(info)) {
        Log::Error("SndfileDecoder: bad header in " + path.string());
        return nullptr;
    }
    const int channels = info.channels;
    const int rate = info.samplerate;
    // The lambda holds copies of the path and format, so it can outlive this call, and each call
    // opens a separate stream with its own position.
    return AudioClip::Streamed(name, channels, rate, info.frames,
                               [path, channels, rate]() -> std::unique_ptr<SoundStream> {
                                   return SndfileStream::Open(path, channels, rate);
                               });
}

std::shared_ptr<AudioClip> SndfileDecoder::Decode(const std::string& name,
                                                  const std::vector<unsigned char>& bytes) {
    Memory memory{&bytes};
    SF_INFO info{};
    SNDFILE* file = OpenMemory(name, memory, info);
    if (!file) return nullptr;
    std::vector<int16_t> samples;
    // A short sound's header is believed for the allocation (no regrowth while reading); past a few
    // seconds of stereo the samples grow as they are read, so a wrong header cannot ask for much.
    constexpr double kReserveLimit = 2.0 * kStreamAfterSeconds * 48000.0 * 2.0;
    // The limit is 768000 samples, 8 seconds of 48 kHz stereo. The product is taken in double so a
    // huge frame count can't overflow before the test.
    if (static_cast<double>(info.frames) * info.channels <= kReserveLimit)
        samples.reserve(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    std::vector<int16_t> block(4096 * static_cast<size_t>(info.channels));
    sf_count_t framesPerBlock = 4096;
    for (;;) {
        // Counts are in frames, so the block holds 4096 times the channel count and the insert
        // scales by it too. Zero or less ends the loop, keeping what was read so far.
        sf_count_t got = sf_readf_short(file, block.data(), framesPerBlock);
        if (got <= 0) break;
        samples.insert(samples.end(), block.begin(), block.begin() + got * info.channels);
    }
    sf_close(file);
    return std::make_shared<AudioClip>(name, info.channels, info.samplerate, std::move(samples));
}

// Decodes whole whatever the length; the switch to streaming is made in Load alone.
std::shared_ptr<AudioClip> SndfileDecoder::DecodeFile(const std::string& name, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("SndfileDecoder: cannot open " + path);
        return nullptr;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(name, bytes);
}

}  // namespace engine
