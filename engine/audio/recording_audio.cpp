/*
 * Prints an AudioCall as text, so a failed comparison in a test shows sounds and volumes.
 */
#include "engine/audio/recording_audio.h"

namespace engine {

std::ostream& operator<<(std::ostream& out, const AudioCall& call) {
    if (call.kind == AudioCall::Kind::StopAll) return out << "stopAll";
    return out << "play " << call.soundName << " at " << call.volume;
}

}  // namespace engine
