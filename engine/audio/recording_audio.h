// RecordingAudio: plays nothing and keeps a list of what it was asked to play and stop, so tests
// can check which sounds a game made, at which volume, in which order.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"

namespace engine {

struct AudioCall {
    enum class Kind { Play, StopAll };
    Kind kind = Kind::Play;
    std::string soundName;  // empty for StopAll
    double volume = 0.0;    // as clamped by play(); 0 for StopAll

    static AudioCall played(std::string name, double volume) {
        return {Kind::Play, std::move(name), volume};
    }
    static AudioCall stoppedAll() { return {Kind::StopAll, {}, 0.0}; }
    bool operator==(const AudioCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const AudioCall& call);

class RecordingAudio final : public Audio {
public:
    void stopAll() override { calls_.push_back(AudioCall::stoppedAll()); }

    // Only sounds that would really play are recorded: an unknown name is traced instead.
    const std::vector<AudioCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    void start(std::string_view soundName, const std::filesystem::path&, double volume) override {
        calls_.push_back(AudioCall::played(std::string(soundName), volume));
    }

    std::vector<AudioCall> calls_;
};

}  // namespace engine
