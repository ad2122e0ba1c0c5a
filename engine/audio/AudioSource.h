#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// A sound source: one voice of the current audio device. Volume, pitch, loop and mute apply at
// once, also while playing; time is the play position in seconds.
class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Loads the clip from a content path (WAV or OGG); false (logged) when it is missing.
    bool LoadClip(const std::string& path);

    float volume() const { return volume_; }
    void SetVolume(float v);
    float pitch() const { return pitch_; }
    void SetPitch(float p);
    bool loop() const { return loop_; }
    void SetLoop(bool l);
    bool mute() const { return mute_; }
    void SetMute(bool m);
    bool playOnAwake = false;

    // Starts the clip from `time` (0 after a stop or a new clip). Nothing without a clip.
    void Play();
    void Pause();
    // Continues a paused source.
    void UnPause();
    void Stop();
    bool isPlaying() const;
    float time() const;
    void SetTime(float seconds);

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    static void RegisterComponent();

private:
    int Voice();
    std::shared_ptr<AudioClip> clip_;
    std::string clipPath_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    float time_ = 0.0f;
    int voice_ = 0;
};

}  // namespace engine
