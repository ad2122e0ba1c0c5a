#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// One playback of a streamed clip: decodes it a chunk at a time for a device's buffer queue, goes
// back to the start when looping, and remembers where in the clip each queued chunk begins so the
// device can tell the play position. A decode failure is logged with the clip's name and ends the
// stream there: the chunks decoded before it still play.
class AudioStream {
public:
    static constexpr float kChunkSeconds = 0.25f;
    // Chunks a device keeps queued ahead of the play position.
    static constexpr std::size_t kChunksAhead = 4;

    // Opens the clip's decoder at `offset` seconds; Failed() (logged) when it does not open.
    AudioStream(std::shared_ptr<AudioClip> clip, float offset, bool loop);

    const AudioClip& Clip() const { return *clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // A chunk may be decoded: fewer than kChunksAhead are queued and the stream has not ended.
    bool WantsChunk() const { return !ended_ && queued_.size() < kChunksAhead; }
    // Decodes the next chunk into `out` (interleaved samples) and counts it as queued. False, with
    // `out` empty, at the end of a clip that does not loop and on a failure.
    bool NextChunk(std::vector<int16_t>& out);
    // The oldest queued chunk has played.
    void ChunkPlayed();
    std::size_t Queued() const { return queued_.size(); }
    // Frames of the oldest queued chunk; 0 when none is queued.
    int64_t FrontFrames() const { return queued_.empty() ? 0 : queued_.front().frames; }
    // Seconds into the clip, `framesIntoQueue` frames past the start of the oldest queued chunk.
    float Position(int64_t framesIntoQueue) const;
    // Nothing more will be decoded: the end of a clip that does not loop, or a failure.
    bool Ended() const { return ended_; }
    bool Failed() const { return failed_; }
    // Ended and every decoded chunk has played.
    bool Finished() const { return ended_ && queued_.empty(); }

private:
    struct Chunk {
        int64_t start = 0;
        int64_t frames = 0;
    };
    void Fail(const std::string& why);

    std::shared_ptr<AudioClip> clip_;
    std::unique_ptr<SoundStream> source_;
    int64_t chunkFrames_ = 1;
    int64_t next_ = 0;  // clip frame of the next decode
    bool loop_ = false;
    bool ended_ = false;
    bool failed_ = false;
    std::deque<Chunk> queued_;
};

}  // namespace engine
