#include "engine/audio/AudioRecorder.h"

namespace engine {

std::vector<AudioRecorder::Play> AudioRecorder::PlaysOf(const std::string& clip) const {
    std::vector<Play> found;
    for (const Play& p : plays_) {
        if (p.clip == clip) found.push_back(p);
    }
    return found;
}

}  // namespace engine
