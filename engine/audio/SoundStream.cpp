/*
 * Defines the virtual destructor, so deleting through a SoundStream pointer runs the derived
 * decoder's cleanup.
 */
#include "engine/audio/SoundStream.h"

namespace engine {

SoundStream::~SoundStream() = default;

}  // namespace engine
