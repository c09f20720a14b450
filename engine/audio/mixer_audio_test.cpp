/*
 * Runs the real mixer on SDL's dummy driver and reads the result back through SDL_mixer's own
 * calls, which see the same process-wide channels. The suite writes its sound files once; each
 * test then opens a device of its own, registers a library naming those files, and closes the
 * device when the fixture is destroyed. The last test stands outside the fixture because it needs
 * the opening to fail.
 */
#include "engine/audio/mixer_audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/trace.h"
#include "engine/library/library.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Puts the lowest byte first whatever the machine's own order: 8000 (0x1F40) in 4 bytes goes out
// as 40 1F 00 00.
void writeLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Ten seconds of 8 kHz mono 8-bit PCM: long enough to be still playing whenever a test looks.
void writeQuietWav(const fs::path& file) {
    constexpr std::uint32_t kRate = 8000, kSamples = kRate * 10;
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // The RIFF size counts what follows this field: 36 bytes of headers plus the samples, 80036
    // here.
    writeLittleEndian(out, 36 + kSamples, 4);
    out << "WAVEfmt ";
    writeLittleEndian(out, 16, 4);     // format block size
    writeLittleEndian(out, 1, 2);      // PCM
    writeLittleEndian(out, 1, 2);      // mono
    writeLittleEndian(out, kRate, 4);  // samples per second
    writeLittleEndian(out, kRate, 4);  // bytes per second
    writeLittleEndian(out, 1, 2);      // bytes per frame
    writeLittleEndian(out, 8, 2);      // bits per sample
    out << "data";
    writeLittleEndian(out, kSamples, 4);
    // 8-bit WAV samples are unsigned with silence at 128, so this is a faint square wave two steps
    // to either side: 8 samples low, 8 high, 500 Hz at this rate.
    for (std::uint32_t i = 0; i < kSamples; ++i) out.put(static_cast<char>(i % 16 < 8 ? 126 : 130));
}

class MixerAudio : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run at the same time out of each other's files.
        dir_ = new fs::path(fs::temp_directory_path() /
                            ("qe-audio-test-" + std::to_string(::getpid())));
        fs::create_directories(*dir_);
        writeQuietWav(*dir_ / "tone.wav");
        std::ofstream(*dir_ / "short.wav") << "too short";  // less than any header
        std::ofstream(*dir_ / "text.wav") << std::string(200, 'x');
    }
    static void TearDownTestSuite() {
        fs::remove_all(*dir_);
        delete dir_;
    }

    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ScopedTraceCapture trace;
        audio_ = openAudio();
        // A fatal failure in SetUp skips the test body, so no test goes on to read channels of a
        // mixer that is not open.
        ASSERT_EQ(dynamic_cast<SilentAudio*>(audio_.get()), nullptr) << "fell back to silence";
        EXPECT_FALSE(trace.contains("runs silent"));
        LibraryData data;
        data.baseDir = *dir_;
        // The last name points at a file the suite does not write: it is registered, yet cannot be
        // loaded.
        data.sounds = {{"tone", "tone.wav"},
                       {"short", "short.wav"},
                       {"text", "text.wav"},
                       {"gone", "missing.wav"}};
        library_ = std::make_unique<Library>(std::move(data));
        audio_->registerLibrary(*library_);
    }

    // Volumes (0..128) of the channels now playing, lowest first.
    static std::vector<int> playingVolumes() {
        // Passing -1 to Mix_AllocateChannels, or as the volume to Mix_Volume, only asks for the
        // current value, so looking changes nothing.
        std::vector<int> volumes;
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
            if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
        std::sort(volumes.begin(), volumes.end());
        return volumes;
    }

    static fs::path* dir_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Library> library_;
};

fs::path* MixerAudio::dir_ = nullptr;

TEST_F(MixerAudio, OpensOnTheDummyDriverWithWavAndOggDecoders) {
    EXPECT_TRUE(Mix_HasChunkDecoder("WAVE"));
    EXPECT_TRUE(Mix_HasChunkDecoder("OGG"));
}

TEST_F(MixerAudio, EachPlayStartsANewSoundAtItsOwnVolume) {
    audio_->play("tone", 0.8);
    audio_->play("tone", 0.3);  // the same sound twice plays twice, each at its own volume
    // lround(0.3 * 128) is 38 and lround(0.8 * 128) is 102; the list is sorted, so the order of
    // the plays does not show.
    EXPECT_EQ(playingVolumes(), (std::vector<int>{38, 102}));
}

TEST_F(MixerAudio, StopAllSilencesEverySound) {
    for (int i = 0; i < 3; ++i) audio_->play("tone", 0.8);
    ASSERT_EQ(Mix_Playing(-1), 3);
    audio_->stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
    audio_->play("tone", 0.8);  // and plays again afterwards
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(MixerAudio, ChannelsGrowWhileAllAreBusyThenTheOldestSoundIsCut) {
    audio_->play("tone", 0.1);  // volume 13 marks the oldest sound
    // Nine plays in all, one more than the 8 channels the mixer starts with, so the ninth sounds
    // only if the channels double to 16.
    for (int i = 1; i < 9; ++i) audio_->play("tone", 0.8);
    EXPECT_EQ(Mix_Playing(-1), 9);
    // The 17th play finds all 16 channels busy and doubles them to 32, which is the ceiling.
    for (int i = 9; i < 32; ++i) audio_->play("tone", 0.8);
    EXPECT_EQ(Mix_Playing(-1), 32);
    // All 32 channels are busy and no more may be added, so this play has to take over the channel
    // that started first.
    audio_->play("tone", 0.5);
    const std::vector<int> volumes = playingVolumes();
    EXPECT_EQ(volumes.size(), 32u);
    // The volumes are sorted, so the first sound's 13 would stand in front if it were still
    // playing; 64 is 0.5 * 128.
    EXPECT_EQ(volumes.front(), 64) << "the oldest sound gave its channel to the newest";
}

TEST_F(MixerAudio, AnUnknownOrUnreadableSoundIsTracedOnceAndNothingPlays) {
    // The first name fails at the lookup; the other three are known names whose files fail to
    // load: too short, not a WAV, and missing.
    for (const char* name : {"nosuch", "short", "text", "gone"}) {
        // A fresh capture for each name, so the single line counted below belongs to this play
        // alone.
        ScopedTraceCapture trace;
        audio_->play(name, 0.8);
        EXPECT_EQ(trace.lines().size(), 1u) << name;
        EXPECT_TRUE(trace.contains(name)) << name;
        EXPECT_EQ(Mix_Playing(-1), 0) << name;
    }
}

TEST_F(MixerAudio, ForgettingAPackageCutsItsSoundsAndItsNames) {
    audio_->play("tone", 0.8);
    audio_->forgetLibrary(*library_);
    // Forgetting erases the cached chunk, and Mix_FreeChunk halts a channel that is still playing
    // the chunk it frees.
    EXPECT_EQ(Mix_Playing(-1), 0);
    ScopedTraceCapture trace;
    audio_->play("tone", 0.8);
    EXPECT_TRUE(trace.contains("tone"));
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(AudioDevice, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ScopedTraceCapture trace;
    const std::unique_ptr<Audio> audio = openAudio();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_NE(dynamic_cast<SilentAudio*>(audio.get()), nullptr);
    // The unknown driver fails in SDL_InitSubSystem, and openAudio returns there, before the later
    // steps that could trace a line of their own.
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_TRUE(trace.contains("runs silent"));
    audio->play("anything", 0.8);
    audio->stopAll();
}

}  // namespace
}  // namespace engine
