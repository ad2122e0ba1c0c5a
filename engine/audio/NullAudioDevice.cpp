/*
 * Simulates playback by moving each voice's position in Update. Whole and silent clips just add
 * scaled time to a position in seconds, while streamed clips count frames through a queue of
 * really decoded chunks. Playing and paused are never both set, and calls on an unknown voice do
 * nothing or report idle values.
 */
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

int NullAudioDevice::CreateVoice() {
    // Ids start at 1 and are not reused, which leaves 0 free as the "no voice" value of
    // AudioSource.
    int id = next_++;
    voices_[id] = Voice{};
    return id;
}

void NullAudioDevice::DestroyVoice(int voice) {
    voices_.erase(voice);
}

void NullAudioDevice::DoPlay(int voice, const std::shared_ptr<AudioClip>& clip, float offset, float volume,
                             float pitch, bool loop) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Voice& v = it->second;
    v.clip = clip;
    v.position = std::clamp(offset, 0.0f, clip->Length());
    v.volume = volume;
    v.pitch = pitch;
    v.loop = loop;
    v.playing = true;
    v.paused = false;
    v.stream.reset();
    if (clip->IsStreamed()) {
        v.stream = std::make_unique<AudioStream>(clip, offset, loop);
        v.queueFrames = 0.0;
        // Advancing by 0 frames fills the queue at once and sets the position. A stream that
        // failed to open ends the voice here, before Play returns.
        Advance(voice, v, 0.0);
    }
}

void NullAudioDevice::Advance(int voice, Voice& v, double frames) {
    // At 22050 Hz and pitch 1, a 0.3 s step from the start adds 6615 frames. The first chunk of
    // 5513 is consumed, 1102 frames remain in the second, and the position is again 0.3 s. A
    // longer step repeats this, refilling the queue on each pass.
    v.queueFrames += frames;
    for (;;) {
        while (v.stream->WantsChunk() && NextChunk(voice, *v.stream, chunk_)) {
        }
        if (v.stream->Finished()) {
            v.stream.reset();
            v.playing = false;
            v.paused = false;
            v.position = 0.0f;
            return;
        }
        // Here at least one chunk is queued: the loop above stops with a full queue or an ended
        // stream, and an ended, empty one has returned. So the front is above 0 and each pass
        // makes progress.
        const auto front = static_cast<double>(v.stream->FrontFrames());
        if (v.queueFrames < front) break;
        v.queueFrames -= front;
        v.stream->ChunkPlayed();
    }
    v.position = v.stream->Position(static_cast<int64_t>(v.queueFrames));
}

void NullAudioDevice::Pause(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second.playing) return;
    it->second.playing = false;
    // Clip, stream and position stay as they are, so Resume carries on from the same frame.
    it->second.paused = true;
}

void NullAudioDevice::Resume(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second.paused || !it->second.clip) return;
    it->second.playing = true;
    it->second.paused = false;
}

void NullAudioDevice::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.playing = false;
    it->second.paused = false;
    it->second.position = 0.0f;
    // Without its stream and paused flag the voice cannot be resumed; it needs a new Play.
    it->second.stream.reset();
}

void NullAudioDevice::SetVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioDevice::SetPitch(int voice, float pitch) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.pitch = pitch;
}

void NullAudioDevice::SetLoop(int voice, bool loop) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.loop = loop;
    // The stream has its own loop flag, read when decoding reaches the end. Chunks already queued
    // past a wrap still play.
    if (it->second.stream) it->second.stream->SetLoop(loop);
}

bool NullAudioDevice::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.playing;
}

bool NullAudioDevice::IsPaused(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.paused;
}

float NullAudioDevice::Position(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.position;
}

void NullAudioDevice::Update(float dt) {
    for (auto& [id, v] : voices_) {
        if (!v.playing || !v.clip) continue;
        if (v.stream) {
            // Pitch scales the clock, so 2 plays twice as fast, and a negative pitch holds the
            // position still.
            Advance(id, v, dt * std::max(0.0f, v.pitch) * static_cast<double>(v.clip->SampleRate()));
            continue;
        }
        float length = v.clip->Length();
        v.position += dt * std::max(0.0f, v.pitch);
        if (v.position < length) continue;
        if (v.loop && length > 0.0f) {
            // Keeps the overshoot: a 2 s clip reaching 2.4 s goes on at 0.4 s. A zero length would
            // make this NaN, so it takes the other branch and stops.
            v.position = std::fmod(v.position, length);
        } else {
            v.position = 0.0f;
            v.playing = false;
        }
    }
}

}  // namespace engine
