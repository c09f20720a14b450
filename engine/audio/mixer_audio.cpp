#include "engine/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/trace.h"

namespace engine {

namespace {

// Effects are short, so a few channels cover a busy scene. When all are busy we double them
// (each call must start a new sound and leave the others alone) up to a ceiling; past it the
// oldest sound is cut, which a runaway loop of plays would otherwise turn into endless channels.
constexpr int kFirstChannels = 8;
constexpr int kMostChannels = 32;
constexpr int kChunkSize = 1024;  // about 23 ms at 44.1 kHz: short enough for click feedback

struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

class MixerAudio final : public Audio {
public:
    MixerAudio() { allocateChannels(kFirstChannels); }
    ~MixerAudio() override {
        Mix_HaltChannel(-1);
        chunks_.clear();  // before the device goes: chunks belong to the open mixer
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void stopAll() override { Mix_HaltChannel(-1); }

private:
    void start(std::string_view soundName, const std::filesystem::path& file,
               double volume) override {
        Mix_Chunk* chunk = load(soundName, file);
        if (chunk == nullptr) return;
        const int channel = freeChannel();
        // The channel's volume, not the chunk's: one sound may play twice at two volumes.
        Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
        startOrder_[static_cast<std::size_t>(channel)] = ++starts_;
        if (Mix_PlayChannel(channel, chunk, 0) < 0)
            trace("sound '" + std::string(soundName) + "': cannot play: " + Mix_GetError());
    }

    void forgetFile(const std::filesystem::path& file) override { chunks_.erase(file); }

    // Loaded on first play and kept; a failure is not kept, so a file that turns up later plays.
    Mix_Chunk* load(std::string_view soundName, const std::filesystem::path& file) {
        if (const auto found = chunks_.find(file); found != chunks_.end())
            return found->second.get();
        // We open and close the file ourselves: the mixer leaks it when a file is too short.
        SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
        ChunkPtr chunk(source != nullptr ? Mix_LoadWAV_RW(source, 0) : nullptr);
        if (source != nullptr) SDL_RWclose(source);
        if (!chunk) {
            trace("sound '" + std::string(soundName) + "': cannot load " + file.string() + ": " +
                  Mix_GetError());
            return nullptr;
        }
        return chunks_.emplace(file, std::move(chunk)).first->second.get();
    }

    int freeChannel() {
        int channel = Mix_GroupAvailable(-1);
        if (channel >= 0) return channel;
        const int count = Mix_AllocateChannels(-1);
        if (count < kMostChannels) {
            allocateChannels(std::min(count * 2, kMostChannels));
            return count;  // the first of the new channels
        }
        channel = oldestChannel();
        Mix_HaltChannel(channel);
        return channel;
    }

    void allocateChannels(int count) {
        Mix_AllocateChannels(count);
        startOrder_.resize(static_cast<std::size_t>(count), 0);
    }

    // The mixer's own Mix_GroupOldest counts in milliseconds, which a burst of plays shares.
    int oldestChannel() const {
        int oldest = 0;
        for (int channel = 1; channel < static_cast<int>(startOrder_.size()); ++channel)
            if (startOrder_[static_cast<std::size_t>(channel)] <
                startOrder_[static_cast<std::size_t>(oldest)])
                oldest = channel;
        return oldest;
    }

    std::map<std::filesystem::path, ChunkPtr> chunks_;
    std::vector<std::uint64_t> startOrder_;  // per channel: when its sound started
    std::uint64_t starts_ = 0;
};

std::unique_ptr<Audio> runSilent(const std::string& why) {
    trace("audio: " + why + "; the game runs silent");
    return std::make_unique<SilentAudio>();
}

}  // namespace

std::unique_ptr<Audio> openAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return runSilent(std::string("no sound device (") + SDL_GetError() + ")");
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        trace(std::string("audio: OGG sounds cannot be decoded: ") + Mix_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        const std::string why =
            std::string("cannot open the sound device (") + Mix_GetError() + ")";
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return runSilent(why);
    }
    return std::make_unique<MixerAudio>();
}

}  // namespace engine
