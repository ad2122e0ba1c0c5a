/*
 * Keeps two separate logs: the list of plays, and the decoded samples by voice. Only the samples
 * and their switch are guarded by the mutex, so plays must be recorded and read on one thread.
 */
#include "engine/audio/AudioRecorder.h"

namespace engine {

std::vector<AudioRecorder::Play> AudioRecorder::PlaysOf(const std::string& clip) const {
    std::vector<Play> found;
    for (const Play& p : plays_) {
        if (p.clip == clip) found.push_back(p);
    }
    return found;
}

void AudioRecorder::Clear() {
    plays_.clear();
    std::lock_guard<std::mutex> lock(samplesMutex_);
    samples_.clear();
}

void AudioRecorder::KeepSamples(bool keep) {
    std::lock_guard<std::mutex> lock(samplesMutex_);
    keepSamples_ = keep;
    // Switching off also drops what was kept, so read the samples first.
    if (!keep) samples_.clear();
}

void AudioRecorder::RecordSamples(int voice, const std::vector<int16_t>& samples) {
    std::lock_guard<std::mutex> lock(samplesMutex_);
    if (!keepSamples_) return;
    // The first chunk of a voice creates its entry; later ones are appended.
    auto& kept = samples_[voice];
    kept.insert(kept.end(), samples.begin(), samples.end());
}

std::vector<int16_t> AudioRecorder::SamplesOf(int voice) const {
    std::lock_guard<std::mutex> lock(samplesMutex_);
    auto it = samples_.find(voice);
    return it == samples_.end() ? std::vector<int16_t>{} : it->second;
}

}  // namespace engine
