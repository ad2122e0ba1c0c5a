#pragma once

#include <map>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Plays nothing audible but keeps each voice's position on its own clock, so that a clip
// ends after its length divided by its pitch, as a real device would.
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
    };
    std::map<int, Voice> voices_;
    int next_ = 1;
};

}  // namespace engine
