#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

// Sound through OpenAL Soft: one AL source per voice. A clip held whole plays from one AL buffer of
// its own; a streamed clip plays through a queue of a few small buffers that a feeder thread of the
// device keeps filling, so no frame waits for a long sound to decode. The context, and with it
// OpenAL's own block of voices, is made at the first voice, not when the device opens, so that the
// pictures decoded at start-up are gone before it takes its memory.
class OpenAlAudioDevice : public AudioDevice {
public:
    // Makes the context on the device; nullptr when it cannot.
    using ContextMaker = ALCcontext_struct* (*)(ALCdevice_struct* device);

    // nullptr (logged) when no OpenAL device opens. `makeContext` is for tests; by default the
    // context asks for no effect sends.
    static std::unique_ptr<OpenAlAudioDevice> Open(ContextMaker makeContext = nullptr);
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

    // How often the feeder thread tops up the streams' queues.
    static constexpr int kFeedMilliseconds = 40;

protected:
    void DoPlay(int voice, const std::shared_ptr<AudioClip>& clip, float offset, float volume, float pitch,
                bool loop) override;

private:
    struct Voice {
        unsigned source = 0;
        std::unique_ptr<AudioStream> stream;
        std::vector<unsigned> buffers;  // the stream queue's buffers, made on the voice's first stream
        std::vector<unsigned> free;     // those of them not queued
        bool paused = false;            // by Pause: a stream that ran dry is not restarted
    };

    OpenAlAudioDevice(ALCdevice_struct* device, ContextMaker makeContext);
    // Makes the context once; false (logged the first time) when it is not there.
    bool HasContext();
    unsigned BufferFor(const std::shared_ptr<AudioClip>& clip);
    Voice* Find(int voice);
    const Voice* Find(int voice) const;
    int State(const Voice& v) const;
    // Stops the voice's source and takes its queue back.
    void Halt(Voice& v);
    void StartStream(int voice, Voice& v, const std::shared_ptr<AudioClip>& clip, float offset, bool loop);
    // Takes back the played buffers, queues new chunks and restarts a source that ran dry.
    void Feed(int voice, Voice& v);
    void Queue(int voice, Voice& v, std::size_t atMost);
    void FeedLoop();

    ALCdevice_struct* device_;
    ContextMaker makeContext_;
    ALCcontext_struct* context_ = nullptr;
    bool contextTried_ = false;
    mutable std::mutex mutex_;
    std::map<int, Voice> voices_;
    std::map<const AudioClip*, std::pair<std::weak_ptr<AudioClip>, unsigned>> buffers_;
    int next_ = 1;
    std::vector<int16_t> chunk_;
    std::condition_variable wake_;
    bool quit_ = false;
    std::thread feeder_;
};

}  // namespace engine
