/*
 * Encodes a clip into a temporary file beside the target and renames it onto the target as the
 * last step. An Ogg file is read back in between, so that its stream serial can be replaced by a
 * hash of the clip's name. Failures come back as messages, and those after the open first try to
 * remove the temporary file.
 */
#include "tools/soundgen/ClipWriter.h"

#include <sndfile.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tools/soundgen/NameHash.h"
#include "tools/soundgen/OggPages.h"

namespace {

// Vorbis quality 0..1: transparent enough for soft music, small files.
constexpr double kVorbisQuality = 0.5;

}  // namespace

std::string ClipWriter::Write(const SampleBuffer& clip, const std::string& name, const std::string& path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    if (extension != ".ogg" && extension != ".wav")
        return "the clip's file name ends in neither .ogg nor .wav";
    const bool ogg = extension == ".ogg";
    const std::string temp = path + ".tmp";
    SF_INFO info{};
    info.samplerate = clip.sampleRate;
    info.channels = clip.channels;
    info.format = ogg ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    if (!sf_format_check(&info)) return "libsndfile cannot write this format";
    SNDFILE* file = sf_open(temp.c_str(), SFM_WRITE, &info);
    if (file == nullptr) return std::string("cannot open ") + temp + ": " + sf_strerror(nullptr);
    // The quality must be set before the first samples are written, because the encoder starts up
    // with it.
    if (ogg) {
        double quality = kVorbisQuality;
        sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    }
    // In blocks: the Vorbis encoder is fed the way a stream would feed it.
    const auto frames = static_cast<sf_count_t>(clip.Frames());
    constexpr sf_count_t kBlock = 4096;
    sf_count_t written = 0;
    while (written < frames) {
        const sf_count_t count = std::min(kBlock, frames - written);
        // Samples are interleaved, so the frame offset is scaled by the channel count: frame 4096
        // of a stereo clip starts at sample 8192.
        const sf_count_t done = sf_writef_float(file, clip.samples.data() + written * clip.channels, count);
        if (done != count) break;
        written += done;
    }
    // Closing writes out what the encoder still holds, so its result counts as much as that of the
    // block writes.
    const int closed = sf_close(file);
    std::error_code ec;
    if (written != frames || closed != 0) {
        std::filesystem::remove(temp, ec);
        return "cannot write " + temp;
    }
    if (ogg) {
        std::vector<std::uint8_t> bytes;
        {
            // The inner scope closes this reader before the same path is truncated and rewritten
            // below.
            std::ifstream in(temp, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        if (!OggPages::SetSerial(bytes, NameHash::Of(name))) {
            std::filesystem::remove(temp, ec);
            return "the encoder wrote no valid Ogg stream";
        }
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // The flush brings buffered write errors to light before the rename.
        if (!out.flush()) {
            std::filesystem::remove(temp, ec);
            return "cannot write " + temp;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return "cannot rename " + temp + " to " + path;
    }
    return {};
}
