#pragma once

#include <map>
#include <memory>

#include "engine/audio/AudioDevice.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

// Sound through OpenAL Soft: one AL source per voice, one AL buffer per clip.
class OpenAlAudioDevice : public AudioDevice {
public:
    // nullptr (logged) when no OpenAL device opens.
    static std::unique_ptr<OpenAlAudioDevice> Open();
    ~OpenAlAudioDevice() override;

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

protected:
    void DoPlay(int voice, const std::shared_ptr<AudioClip>& clip, float offset, float volume, float pitch,
                bool loop) override;

private:
    OpenAlAudioDevice(ALCdevice_struct* device, ALCcontext_struct* context);
    unsigned BufferFor(const std::shared_ptr<AudioClip>& clip);
    unsigned Source(int voice) const;

    ALCdevice_struct* device_;
    ALCcontext_struct* context_;
    std::map<int, unsigned> sources_;
    std::map<const AudioClip*, std::pair<std::weak_ptr<AudioClip>, unsigned>> buffers_;
    int next_ = 1;
};

}  // namespace engine
