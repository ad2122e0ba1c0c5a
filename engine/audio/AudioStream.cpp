/*
 * Feeds a device's buffer queue from a decoder and keeps a matching list of chunk positions. The
 * device calls NextChunk while WantsChunk holds, then ChunkPlayed once for each chunk it finishes,
 * in the same order. Position depends on that pairing, because it measures from the oldest chunk
 * still listed.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

AudioStream::AudioStream(std::shared_ptr<AudioClip> clip, float offset, bool loop)
    : clip_(std::move(clip)), loop_(loop) {
    // At 22050 Hz this is 5512.5, rounded to 5513 frames. The minimum of 1 matters at tiny rates,
    // where the product rounds to 0.
    chunkFrames_ =
        std::max<int64_t>(1, std::llround(kChunkSeconds * static_cast<float>(clip_->SampleRate())));
    source_ = clip_->OpenStream();
    if (!source_) {
        Fail("the sound does not open");
        return;
    }
    const double start = std::isfinite(offset) ? std::max(0.0, static_cast<double>(offset)) : 0.0;
    next_ = std::min(clip_->Frames(), static_cast<int64_t>(start * clip_->SampleRate()));
    // No seek is needed at frame 0, where a fresh decoder already stands, nor at the end, where
    // NextChunk either wraps or ends.
    if (next_ > 0 && next_ < clip_->Frames() && !source_->Seek(next_))
        Fail("cannot start at frame " + std::to_string(next_) + ": " + source_->Error());
}

bool AudioStream::NextChunk(std::vector<int16_t>& out) {
    out.clear();
    if (ended_) return false;
    const int64_t total = clip_->Frames();
    if (next_ >= total) {
        // The end is noticed only on the call after the last chunk, so a loop change made before
        // then still counts. An empty clip ends even when looping, as it could never fill a chunk.
        if (!loop_ || total == 0) {
            ended_ = true;
            return false;
        }
        if (!source_->Seek(0)) {
            Fail("cannot go back to the start: " + source_->Error());
            return false;
        }
        next_ = 0;
    }
    // A chunk stops at the clip's end and never wraps, so one start frame describes all of it.
    const int64_t want = std::min(chunkFrames_, total - next_);
    const int channels = clip_->Channels();
    out.resize(static_cast<std::size_t>(want * channels));
    int64_t got = 0;
    while (got < want) {
        // A read may give fewer frames than asked. Zero or less before the chunk is full discards
        // the partial chunk and ends the stream.
        const int64_t n = source_->Read(out.data() + got * channels, want - got);
        if (n <= 0) {
            out.clear();
            const std::string at = "frame " + std::to_string(next_ + got) + " of " + std::to_string(total);
            Fail(n < 0 ? "read error at " + at + ": " + source_->Error() : "the data ends at " + at);
            return false;
        }
        got += n;
    }
    queued_.push_back(Chunk{next_, want});
    next_ += want;
    return true;
}

void AudioStream::ChunkPlayed() {
    if (!queued_.empty()) queued_.pop_front();
}

float AudioStream::Position(int64_t framesIntoQueue) const {
    const auto rate = static_cast<float>(clip_->SampleRate());
    int64_t off = std::max<int64_t>(0, framesIntoQueue);
    for (const Chunk& c : queued_) {
        // With a 12000-frame loop and queued chunks at 11026 (974 frames) and 0, an offset of 1000
        // passes the first and lands on frame 26.
        if (off < c.frames) return static_cast<float>(c.start + off) / rate;
        off -= c.frames;
    }
    if (ended_) return 0.0f;
    return static_cast<float>(next_ >= clip_->Frames() ? 0 : next_) / rate;
}

void AudioStream::Fail(const std::string& why) {
    Log::Error("AudioStream: " + clip_->Name() + ": " + why + "; the stream stops");
    failed_ = true;
    ended_ = true;
}

}  // namespace engine
