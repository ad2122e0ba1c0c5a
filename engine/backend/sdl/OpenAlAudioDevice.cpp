/*
 * Plays clips on OpenAL sources, each known to callers by a voice number. DoPlay halts the voice,
 * then either attaches a buffer shared by all plays of that clip or starts a stream, whose buffers
 * circulate between the voice's free list and the source's queue. The feeder thread and the public
 * voice calls touch the same voices, so each public call takes the mutex and the private helpers
 * expect it held. Halt is the common way back to an idle voice.
 */
#include "engine/backend/sdl/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Anything but two channels is taken as mono, so callers turn away clips with more than two before
// uploading.
ALenum Format(const AudioClip& clip) {
    return clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

ALCcontext* ContextWithoutSends(ALCdevice* device) {
    // No effect sends: the game uses no effects, and each of OpenAL's voices carries their state.
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    return alcCreateContext(device, attributes);
}

}  // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(ContextMaker makeContext) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Warning("OpenAlAudioDevice: no audio device");
        return nullptr;
    }
    // The new object owns the device from here and closes it in its destructor.
    return std::unique_ptr<OpenAlAudioDevice>(
        new OpenAlAudioDevice(device, makeContext != nullptr ? makeContext : ContextWithoutSends));
}

// The feeder thread starts during construction; feeder_ is declared last so that the mutex, the
// condition and the voices exist before FeedLoop uses them.
OpenAlAudioDevice::OpenAlAudioDevice(ALCdevice* device, ContextMaker makeContext)
    : device_(device), makeContext_(makeContext), feeder_([this] { FeedLoop(); }) {}

bool OpenAlAudioDevice::HasContext() {
    if (contextTried_) return context_ != nullptr;
    // Marked before trying, so a failure is remembered: later calls return false at once without
    // another attempt or log line.
    contextTried_ = true;
    ALCcontext* context = makeContext_(device_);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        Log::Error("OpenAlAudioDevice: no audio context; sounds stay silent");
        return false;
    }
    context_ = context;
    return true;
}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock so that the feeder cannot check quit_, miss the change and then sleep
        // through the notification.
        quit_ = true;
    }
    wake_.notify_all();
    // The feeder must be gone before the sources and buffers it works on are deleted.
    feeder_.join();
    for (auto& [id, v] : voices_) {
        Halt(v);
        alDeleteSources(1, &v.source);
        if (!v.buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(v.buffers.size()), v.buffers.data());
    }
    // Shared buffers go after all the sources, since OpenAL refuses to delete a buffer still
    // attached to one. Without a context no voice was ever made, so both maps are empty and no AL
    // call is reached.
    for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.second);
    if (context_) {
        // A context must not be current when destroyed, and the device closes only once its
        // contexts are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    alcCloseDevice(device_);
}

void OpenAlAudioDevice::FeedLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!quit_) {
        // Waiting releases the mutex, so voice calls run between feeds. Only the destructor
        // notifies; otherwise the timeout sets the pace.
        wake_.wait_for(lock, std::chrono::milliseconds(kFeedMilliseconds));
        if (quit_) break;
        for (auto& [id, v] : voices_) {
            if (v.stream) Feed(id, v);
        }
    }
}

int OpenAlAudioDevice::CreateVoice() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!HasContext()) return 0;
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    // Numbers start at 1 and are not reused, which leaves 0 to mean that no voice could be made.
    int id = next_++;
    voices_[id].source = source;
    return id;
}

void OpenAlAudioDevice::DestroyVoice(int voice) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Halt(it->second);
    // The source goes first, as its buffers cannot be deleted while it may hold them.
    alDeleteSources(1, &it->second.source);
    if (!it->second.buffers.empty())
        alDeleteBuffers(static_cast<ALsizei>(it->second.buffers.size()), it->second.buffers.data());
    voices_.erase(it);
}

OpenAlAudioDevice::Voice* OpenAlAudioDevice::Find(int voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

const OpenAlAudioDevice::Voice* OpenAlAudioDevice::Find(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

int OpenAlAudioDevice::State(const Voice& v) const {
    ALint state = 0;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    return state;
}

void OpenAlAudioDevice::Halt(Voice& v) {
    // Stopping comes first because OpenAL will not change the buffer of a playing or paused
    // source.
    alSourceStop(v.source);
    v.paused = false;
    if (!v.stream) return;
    // A stopped source has played every queued buffer; detaching the queue frees them all.
    alSourcei(v.source, AL_BUFFER, 0);
    v.free = v.buffers;
    // Dropping the stream marks the voice as not streaming, so the feeder passes it by; the
    // buffers stay for its next stream.
    v.stream.reset();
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
    // The purge above must come first: a new clip may lie at the address of one that is gone, and
    // would otherwise get that clip's sound. The weak pointer detects this without keeping clips
    // alive.
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) return it->second.second;
    if (clip->Samples().empty() || clip->Channels() > 2) return 0;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, Format(*clip), clip->Samples().data(),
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
    std::lock_guard<std::mutex> lock(mutex_);
    Voice* v = Find(voice);
    if (!v) return;
    Halt(*v);
    alSourcef(v->source, AL_GAIN, std::max(0.0f, volume));
    // OpenAL refuses a pitch of 0 or less.
    alSourcef(v->source, AL_PITCH, std::max(0.01f, pitch));
    if (clip->IsStreamed()) {
        StartStream(voice, *v, clip, offset, loop);
        return;
    }
    ALuint buffer = BufferFor(clip);
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
    // Buffer 0 has just detached whatever was played before, so a clip that cannot be uploaded
    // leaves the voice silent.
    if (!buffer) return;
    alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // The offset applies to the attached buffer, so it follows the attachment, and being set
    // before play it decides where the sound starts.
    alSourcef(v->source, AL_SEC_OFFSET, std::clamp(offset, 0.0f, clip->Length()));
    alSourcePlay(v->source);
}

void OpenAlAudioDevice::StartStream(int voice, Voice& v, const std::shared_ptr<AudioClip>& clip, float offset,
                                    bool loop) {
    if (clip->Channels() > 2) {
        Log::Error("OpenAlAudioDevice: " + clip->Name() + " has " + std::to_string(clip->Channels()) +
                   " channels; only mono and stereo play");
        return;
    }
    // A source that played a whole clip still holds its buffer, and OpenAL refuses to queue onto
    // such a source. DoPlay has already halted the voice, which makes the detachment allowed.
    alSourcei(v.source, AL_BUFFER, 0);
    // The queue loops by going back to the start in the stream, never by the source.
    alSourcei(v.source, AL_LOOPING, AL_FALSE);
    if (v.buffers.empty()) {
        v.buffers.resize(AudioStream::kChunksAhead);
        alGenBuffers(static_cast<ALsizei>(v.buffers.size()), v.buffers.data());
        if (alGetError() != AL_NO_ERROR) {
            v.buffers.clear();
            Log::Error("OpenAlAudioDevice: no buffers for streaming " + clip->Name());
            return;
        }
    }
    v.free = v.buffers;
    v.stream = std::make_unique<AudioStream>(clip, offset, loop);
    // Half the queue now so that the sound starts at once; the feeder decodes the rest.
    Queue(voice, v, AudioStream::kChunksAhead / 2);
    // Nothing could be queued, so the voice goes back to idle instead of waiting for chunks.
    if (v.stream->Queued() == 0) {
        Halt(v);
        return;
    }
    alSourcePlay(v.source);
}

// Stops at the first of four limits: atMost chunks, no free buffer, a stream that wants no more,
// or a chunk that cannot be had. alBufferData copies the samples, so the one chunk_ serves all
// voices under the mutex.
void OpenAlAudioDevice::Queue(int voice, Voice& v, std::size_t atMost) {
    for (std::size_t n = 0; n < atMost && !v.free.empty() && v.stream->WantsChunk(); ++n) {
        if (!NextChunk(voice, *v.stream, chunk_)) break;
        ALuint buffer = v.free.back();
        v.free.pop_back();
        alBufferData(buffer, Format(v.stream->Clip()), chunk_.data(),
                     static_cast<ALsizei>(chunk_.size() * sizeof(int16_t)), v.stream->Clip().SampleRate());
        alSourceQueueBuffers(v.source, 1, &buffer);
    }
}

void OpenAlAudioDevice::Feed(int voice, Voice& v) {
    ALint processed = 0;
    alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
    // Each played buffer returns to the free list and is reported to the stream, so three
    // processed buffers make three ChunkPlayed calls and room for three chunks. On a source that
    // ran dry the whole queue counts as processed; left there, it would be heard again on restart.
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(v.source, 1, &buffer);
        v.free.push_back(buffer);
        v.stream->ChunkPlayed();
    }
    // After a failure the chunks decoded before it still play out; then the stream is finished.
    Queue(voice, v, AudioStream::kChunksAhead);
    // Refilling goes on while paused, but only Resume may start the sound again.
    if (State(v) != AL_STOPPED || v.paused) return;
    if (v.stream->Queued() > 0) {
        // The queue ran dry before it was topped up (a long stall); carry on from the new chunks.
        alSourcePlay(v.source);
    } else if (v.stream->Finished()) {
        // Halt keeps the voice in the map, so FeedLoop can go on iterating.
        Halt(v);
    }
}

void OpenAlAudioDevice::Pause(int voice) {
    std::lock_guard<std::mutex> lock(mutex_);
    Voice* v = Find(voice);
    if (!v) return;
    const int state = State(*v);
    // A dry stream counts as playing here. Pausing its stopped source has no effect in OpenAL, so
    // the flag alone keeps the feeder from restarting it.
    if (state == AL_PLAYING || (v->stream && state == AL_STOPPED && !v->stream->Ended())) {
        alSourcePause(v->source);
        v->paused = true;
    }
}

void OpenAlAudioDevice::Resume(int voice) {
    std::lock_guard<std::mutex> lock(mutex_);
    Voice* v = Find(voice);
    if (!v || !v->paused) return;
    // Cleared before Feed is called, which would otherwise return without restarting the source.
    v->paused = false;
    if (State(*v) == AL_PAUSED)
        alSourcePlay(v->source);
    else if (v->stream)
        Feed(voice, *v);  // paused while its queue was dry
}

void OpenAlAudioDevice::Stop(int voice) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = Find(voice)) Halt(*v);
}

void OpenAlAudioDevice::SetVolume(int voice, float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Voice* v = Find(voice)) alSourcef(v->source, AL_GAIN, std::max(0.0f, volume));
}

void OpenAlAudioDevice::SetPitch(int voice, float pitch) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Kept above zero as in DoPlay.
    if (Voice* v = Find(voice)) alSourcef(v->source, AL_PITCH, std::max(0.01f, pitch));
}

void OpenAlAudioDevice::SetLoop(int voice, bool loop) {
    std::lock_guard<std::mutex> lock(mutex_);
    Voice* v = Find(voice);
    if (!v) return;
    // A looping source would repeat its queue and never report buffers as processed, which would
    // starve the feeder, so a stream loops in its decoding.
    if (v->stream)
        v->stream->SetLoop(loop);
    else
        alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

bool OpenAlAudioDevice::IsPlaying(int voice) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Voice* v = Find(voice);
    if (!v) return false;
    const int state = State(*v);
    // A stream whose queue ran dry is stopped only until the feeder refills it.
    return state == AL_PLAYING || (v->stream && state == AL_STOPPED && !v->stream->Ended());
}

bool OpenAlAudioDevice::IsPaused(int voice) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Voice* v = Find(voice);
    // Answers from the flag, since a stream paused while dry has a stopped source, not a paused
    // one.
    return v && v->paused;
}

float OpenAlAudioDevice::Position(int voice) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Voice* v = Find(voice);
    if (!v) return 0.0f;
    if (v->stream) {
        if (v->stream->Ended() && State(*v) == AL_STOPPED) return 0.0f;
        ALint frames = 0;
        alGetSourcei(v->source, AL_SAMPLE_OFFSET, &frames);
        // OpenAL counts the offset from the head of the present queue, not from the clip's start;
        // the stream turns it into a position in the clip.
        return v->stream->Position(frames);
    }
    ALfloat offset = 0.0f;
    alGetSourcef(v->source, AL_SEC_OFFSET, &offset);
    return offset;
}

}  // namespace engine
