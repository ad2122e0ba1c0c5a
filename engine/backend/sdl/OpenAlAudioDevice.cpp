#include "engine/backend/sdl/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Warning("OpenAlAudioDevice: no audio device");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        Log::Warning("OpenAlAudioDevice: no audio context");
        return nullptr;
    }
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(device, context));
}

OpenAlAudioDevice::OpenAlAudioDevice(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context) {}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    for (auto& [id, source] : sources_) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.second);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

int OpenAlAudioDevice::CreateVoice() {
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    int id = next_++;
    sources_[id] = source;
    return id;
}

void OpenAlAudioDevice::DestroyVoice(int voice) {
    auto it = sources_.find(voice);
    if (it == sources_.end()) return;
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
    sources_.erase(it);
}

unsigned OpenAlAudioDevice::Source(int voice) const {
    auto it = sources_.find(voice);
    return it == sources_.end() ? 0 : it->second;
}

unsigned OpenAlAudioDevice::BufferFor(const std::shared_ptr<AudioClip>& clip) {
    // Buffers of clips that are gone are freed here; their sources no longer use them.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.first.expired()) {
            alDeleteBuffers(1, &it->second.second);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) return it->second.second;
    if (clip->Samples().empty() || clip->Channels() > 2) return 0;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    ALenum format = clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, clip->Samples().data(),
                 static_cast<ALsizei>(clip->Samples().size() * sizeof(int16_t)), clip->SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_[clip.get()] = {clip, buffer};
    return buffer;
}

void OpenAlAudioDevice::DoPlay(int voice, const std::shared_ptr<AudioClip>& clip, float offset, float volume,
                               float pitch, bool loop) {
    ALuint source = Source(voice);
    if (!source) return;
    alSourceStop(source);
    ALuint buffer = BufferFor(clip);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    if (!buffer) return;
    alSourcef(source, AL_GAIN, std::max(0.0f, volume));
    // OpenAL refuses a pitch of 0 or less.
    alSourcef(source, AL_PITCH, std::max(0.01f, pitch));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_SEC_OFFSET, std::clamp(offset, 0.0f, clip->Length()));
    alSourcePlay(source);
}

void OpenAlAudioDevice::Pause(int voice) {
    if (ALuint s = Source(voice)) alSourcePause(s);
}

void OpenAlAudioDevice::Resume(int voice) {
    if (ALuint s = Source(voice); s && IsPaused(voice)) alSourcePlay(s);
}

void OpenAlAudioDevice::Stop(int voice) {
    if (ALuint s = Source(voice)) alSourceStop(s);
}

void OpenAlAudioDevice::SetVolume(int voice, float volume) {
    if (ALuint s = Source(voice)) alSourcef(s, AL_GAIN, std::max(0.0f, volume));
}

void OpenAlAudioDevice::SetPitch(int voice, float pitch) {
    if (ALuint s = Source(voice)) alSourcef(s, AL_PITCH, std::max(0.01f, pitch));
}

void OpenAlAudioDevice::SetLoop(int voice, bool loop) {
    if (ALuint s = Source(voice)) alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

bool OpenAlAudioDevice::IsPlaying(int voice) const {
    ALuint s = Source(voice);
    if (!s) return false;
    ALint state = 0;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

bool OpenAlAudioDevice::IsPaused(int voice) const {
    ALuint s = Source(voice);
    if (!s) return false;
    ALint state = 0;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    return state == AL_PAUSED;
}

float OpenAlAudioDevice::Position(int voice) const {
    ALuint s = Source(voice);
    if (!s) return 0.0f;
    ALfloat offset = 0.0f;
    alGetSourcef(s, AL_SEC_OFFSET, &offset);
    return offset;
}

}  // namespace engine
