#pragma once

#include <string>
#include <vector>

namespace engine {

// What the audio device was asked to play, in order; tests read it.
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
    void Clear() { plays_.clear(); }

private:
    std::vector<Play> plays_;
};

}  // namespace engine
