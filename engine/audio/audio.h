// Audio: plays a package's sounds by name, once each, over whatever else is playing; stops all.
// The interface knows no sound library; back ends (SDL_mixer, silent, recording) fill it in.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Library;

class Audio {
public:
    virtual ~Audio() = default;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Makes a package's sounds playable by their names. A name a later package also has is
    // played from the later package until that one is forgotten. Forget a package when it is
    // unloaded: that also drops its loaded sounds (and cuts them if they are playing).
    void registerLibrary(const Library& library);
    void forgetLibrary(const Library& library);

    // Starts the sound of that name once, from its start, while the sounds already playing go
    // on. The volume is clamped to 0..1 (not a number counts as 0). A name no registered
    // package has, or a file that cannot be read, gives one traced line and nothing plays.
    void play(std::string_view soundName, double volume);

    virtual void stopAll() = 0;

protected:
    Audio() = default;
    friend class LateAudio;  // hands its device the files it has looked up

    // The back end's part of play(): the name is known and the volume already clamped.
    virtual void start(std::string_view soundName, const std::filesystem::path& file,
                       double volume) = 0;
    // The file's package has been forgotten; a back end that keeps loaded sounds drops it.
    virtual void forgetFile(const std::filesystem::path& /*file*/) {}

private:
    // name -> the files of every registered package that has it, the latest last
    std::map<std::string, std::vector<std::filesystem::path>, std::less<>> files_;
};

// Plays nothing: for headless runs and machines without a sound device.
class SilentAudio final : public Audio {
public:
    void stopAll() override {}

private:
    void start(std::string_view, const std::filesystem::path&, double) override {}
};

}  // namespace engine
