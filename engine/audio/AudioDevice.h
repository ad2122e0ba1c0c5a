#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioStream.h"

namespace engine {

// A sound output with independent voices (one per audio source). Every start of playback is
// written to the recorder. Streamed clips play through a queue of decoded chunks (AudioStream). The process
// has one current device; a null device until a backend installs another.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    static AudioDevice& Current();
    // Installs `device` (nullptr: a fresh null device); returns the previous one.
    static std::unique_ptr<AudioDevice> SetCurrent(std::unique_ptr<AudioDevice> device);

    virtual int CreateVoice() = 0;
    virtual void DestroyVoice(int voice) = 0;

    // Starts `clip` at `offset` seconds. A null clip plays nothing and records nothing.
    void Play(int voice, const std::shared_ptr<AudioClip>& clip, float offset, float volume, float pitch,
              bool loop, bool muted);
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;  // already 0 when muted
    virtual void SetPitch(int voice, float pitch) = 0;
    virtual void SetLoop(int voice, bool loop) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual bool IsPaused(int voice) const = 0;
    // Play position in seconds.
    virtual float Position(int voice) const = 0;
    // Advances devices that keep their own clock (the null device); real time, seconds.
    virtual void Update(float dt) { (void)dt; }

    AudioRecorder& Recorder() { return recorder_; }

protected:
    virtual void DoPlay(int voice, const std::shared_ptr<AudioClip>& clip, float offset, float volume,
                        float pitch, bool loop) = 0;
    // The next chunk of `voice`'s stream into `out`, also handed to the recorder.
    bool NextChunk(int voice, AudioStream& stream, std::vector<int16_t>& out);

private:
    AudioRecorder recorder_;
};

}  // namespace engine
