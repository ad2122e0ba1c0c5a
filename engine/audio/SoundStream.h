#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A decoder that hands out a sound's samples a piece at a time, for clips too long to keep decoded.
class SoundStream {
public:
    virtual ~SoundStream();

    // Reads up to `frames` frames of interleaved 16-bit samples into `out`: the frames read, 0 at the
    // end of the data, negative when the data cannot be read (Error says why).
    virtual int64_t Read(int16_t* out, int64_t frames) = 0;
    // Moves to `frame`; false (Error says why) when the source cannot go there.
    virtual bool Seek(int64_t frame) = 0;
    // Why the last Read or Seek failed; empty when nothing did.
    virtual std::string Error() const = 0;
};

}  // namespace engine
