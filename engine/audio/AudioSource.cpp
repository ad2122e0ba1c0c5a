/*
 * Drives one device voice on behalf of a component. Settings are stored here first and passed on
 * only if a voice exists, so they can be set before the first play, which hands them all over
 * together. The start time is kept here while the voice is idle; once it plays or is paused, the
 * device's position counts instead.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/ViewDriver.h"

namespace engine {

AudioSource::~AudioSource() {
    if (voice_) AudioDevice::Current().DestroyVoice(voice_);
}

int AudioSource::Voice() {
    // Zero means no voice yet. It is made at the first play, so a source that never plays takes
    // none.
    if (!voice_) voice_ = AudioDevice::Current().CreateVoice();
    return voice_;
}

bool AudioSource::LoadClip(const std::string& path) {
    clipPath_ = path;
    // A failed load leaves the source without a clip, yet the path is still remembered.
    clip_ = Resources::Load<AudioClip>(path);
    return clip_ != nullptr;
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    // The real volume is stored even while muted, so unmuting can bring it back.
    if (voice_) AudioDevice::Current().SetVolume(voice_, mute_ ? 0.0f : volume_);
}

void AudioSource::SetPitch(float p) {
    pitch_ = p;
    if (voice_) AudioDevice::Current().SetPitch(voice_, pitch_);
}

void AudioSource::SetLoop(bool l) {
    loop_ = l;
    if (voice_) AudioDevice::Current().SetLoop(voice_, loop_);
}

void AudioSource::SetMute(bool m) {
    mute_ = m;
    if (voice_) AudioDevice::Current().SetVolume(voice_, mute_ ? 0.0f : volume_);
}

void AudioSource::Play() {
    if (!clip_) return;
    ViewDriver::Ensure();
    AudioDevice::Current().Play(Voice(), clip_, time_, volume_, pitch_, loop_, mute_);
    // The start position is used up: after the clip ends the next Play starts from 0.
    time_ = 0.0f;
}

void AudioSource::Pause() {
    if (!voice_) return;
    // Saved so that a Play after the pause starts from here, while UnPause continues the voice
    // itself.
    time_ = AudioDevice::Current().Position(voice_);
    AudioDevice::Current().Pause(voice_);
}

void AudioSource::UnPause() {
    if (voice_) AudioDevice::Current().Resume(voice_);
}

void AudioSource::Stop() {
    time_ = 0.0f;
    if (voice_) AudioDevice::Current().Stop(voice_);
}

bool AudioSource::isPlaying() const {
    return voice_ && AudioDevice::Current().IsPlaying(voice_);
}

float AudioSource::time() const {
    if (voice_ && (isPlaying() || AudioDevice::Current().IsPaused(voice_)))
        return AudioDevice::Current().Position(voice_);
    return time_;
}

void AudioSource::SetTime(float seconds) {
    // Negative and NaN times both become 0. A playing source is restarted at the new time, which
    // the recorder sees as another play.
    time_ = std::max(0.0f, seconds);
    if (isPlaying()) Play();
}

void AudioSource::Awake() {
    ViewDriver::Ensure();
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Unlike Stop, this leaves the stored start time alone.
    if (voice_) AudioDevice::Current().Stop(voice_);
}

void AudioSource::RegisterComponent() {
    // Most fields go through the setters, so loaded values are clamped and reach the voice like
    // any others. The clip is exposed as its path, and writing it loads the clip at once.
    ComponentRegistry::Instance()
        .Register<AudioSource>("AudioSource")
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field<std::string>(
            "clip", [](const AudioSource& a) { return a.clipPath_; },
            [](AudioSource& a, std::string p) { a.LoadClip(p); })
        .Field<float>(
            "volume", [](const AudioSource& a) { return a.volume(); },
            [](AudioSource& a, float v) { a.SetVolume(v); })
        .Field<float>(
            "pitch", [](const AudioSource& a) { return a.pitch(); },
            [](AudioSource& a, float v) { a.SetPitch(v); })
        .Field<bool>(
            "loop", [](const AudioSource& a) { return a.loop(); },
            [](AudioSource& a, bool v) { a.SetLoop(v); })
        .Field<bool>(
            "mute", [](const AudioSource& a) { return a.mute(); },
            [](AudioSource& a, bool v) { a.SetMute(v); });
}

}  // namespace engine
