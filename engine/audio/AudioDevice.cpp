/*
 * Holds the process's current device and the shared front half of playback: what a device is asked
 * to play, and what it decodes, passes through the recorder before the backend goes on. The slot
 * always holds a device, since a null one is replaced on installation.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/NullAudioDevice.h"

namespace engine {

namespace {

std::unique_ptr<AudioDevice>& Slot() {
    // Allocated once and not freed, so a source destroyed during static teardown still finds a
    // slot.
    static auto* slot = new std::unique_ptr<AudioDevice>(std::make_unique<NullAudioDevice>());
    return *slot;
}

}  // namespace

AudioDevice& AudioDevice::Current() {
    return *Slot();
}

std::unique_ptr<AudioDevice> AudioDevice::SetCurrent(std::unique_ptr<AudioDevice> device) {
    if (!device) device = std::make_unique<NullAudioDevice>();
    std::unique_ptr<AudioDevice> previous = std::move(Slot());
    Slot() = std::move(device);
    return previous;
}

void AudioDevice::Play(int voice, const std::shared_ptr<AudioClip>& clip, float offset, float volume,
                       float pitch, bool loop, bool muted) {
    if (!clip) return;
    // The log keeps the requested volume beside the mute flag, while the backend just gets 0.
    recorder_.Record(AudioRecorder::Play{clip->Name(), volume, pitch, loop, offset, muted, voice});
    DoPlay(voice, clip, offset, muted ? 0.0f : volume, pitch, loop);
}

bool AudioDevice::NextChunk(int voice, AudioStream& stream, std::vector<int16_t>& out) {
    if (!stream.NextChunk(out)) return false;
    recorder_.RecordSamples(voice, out);
    return true;
}

}  // namespace engine
