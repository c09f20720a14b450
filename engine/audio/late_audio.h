// LateAudio: sound whose device is opened when the caller says so (the window opens it after its
// first frame, so that the first frame never waits for the sound device). Packages register as
// usual; sounds asked for before the device is open are dropped.
#pragma once

#include <functional>
#include <memory>

#include "engine/audio/audio.h"

namespace engine {

class LateAudio final : public Audio {
public:
    using Opener = std::function<std::unique_ptr<Audio>()>;

    explicit LateAudio(Opener open) : open_(std::move(open)) {}

    // Opens the device (once; later calls do nothing). From now on every sound goes to it.
    void open();
    bool opened() const { return device_ != nullptr; }

    void stopAll() override;

private:
    void start(std::string_view soundName, const std::filesystem::path& file,
               double volume) override;
    void forgetFile(const std::filesystem::path& file) override;

    Opener open_;
    std::unique_ptr<Audio> device_;
};

}  // namespace engine
