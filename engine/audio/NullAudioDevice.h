#pragma once

#include <map>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Plays nothing audible but keeps each voice's position on its own clock, so that a clip
// ends after its length divided by its pitch, as a real device would. A streamed clip is decoded
// chunk by chunk as that clock passes through it, like a real device's buffer queue.
class NullAudioDevice : public AudioDevice {
public:
    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPitch(int voice, float pitch) override;
    void SetLoop(int voice, bool loop) override;
    bool IsPlaying(int voice) const override;
    bool IsPaused(int voice) const override;
    float Position(int voice) const override;
    void Update(float dt) override;

protected:
    void DoPlay(int voice, const std::shared_ptr<AudioClip>& clip, float offset, float volume, float pitch,
                bool loop) override;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float position = 0.0f;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool playing = false;
        bool paused = false;
        std::unique_ptr<AudioStream> stream;
        double queueFrames = 0.0;  // frames played into the stream's oldest queued chunk
    };
    // Tops up the stream's queue and plays `frames` more of it; the voice stops when it has ended.
    void Advance(int voice, Voice& v, double frames);
    std::map<int, Voice> voices_;
    int next_ = 1;
    std::vector<int16_t> chunk_;
};

}  // namespace engine
