#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// What the audio device was asked to play, in order; tests read it. On request it also keeps the
// samples a device decoded for each voice's streamed clip (devices may decode on their own thread).
class AudioRecorder {
public:
    struct Play {
        std::string clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        float offset = 0.0f;  // start position in seconds
        bool muted = false;
        int voice = 0;
    };

    void Record(Play play) { plays_.push_back(std::move(play)); }
    const std::vector<Play>& Plays() const { return plays_; }
    // Plays of one clip name.
    std::vector<Play> PlaysOf(const std::string& clip) const;
    size_t CountOf(const std::string& clip) const { return PlaysOf(clip).size(); }
    void Clear();

    // Off by default: streamed samples are kept only while this is on.
    void KeepSamples(bool keep);
    void RecordSamples(int voice, const std::vector<int16_t>& samples);
    // Every streamed sample decoded for `voice` since it was last cleared, in decode order.
    std::vector<int16_t> SamplesOf(int voice) const;

private:
    std::vector<Play> plays_;
    mutable std::mutex samplesMutex_;
    bool keepSamples_ = false;
    std::map<int, std::vector<int16_t>> samples_;
};

}  // namespace engine
