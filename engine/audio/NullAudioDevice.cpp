#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

int NullAudioDevice::CreateVoice() {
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
}

void NullAudioDevice::Pause(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second.playing) return;
    it->second.playing = false;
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
}

void NullAudioDevice::SetVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioDevice::SetPitch(int voice, float pitch) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.pitch = pitch;
}

void NullAudioDevice::SetLoop(int voice, bool loop) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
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
        float length = v.clip->Length();
        v.position += dt * std::max(0.0f, v.pitch);
        if (v.position < length) continue;
        if (v.loop && length > 0.0f) {
            v.position = std::fmod(v.position, length);
        } else {
            v.position = 0.0f;
            v.playing = false;
        }
    }
}

}  // namespace engine
