#include "engine/audio/late_audio.h"

namespace engine {

void LateAudio::open() {
    if (device_ || !open_) return;
    device_ = open_();
    open_ = nullptr;
}

void LateAudio::stopAll() {
    if (device_) device_->stopAll();
}

// The names were looked up here already: the device is handed the file itself.
void LateAudio::start(std::string_view soundName, const std::filesystem::path& file,
                      double volume) {
    if (device_) device_->start(soundName, file, volume);
}

void LateAudio::forgetFile(const std::filesystem::path& file) {
    if (device_) device_->forgetFile(file);
}

}  // namespace engine
