/*
 * Checks the name lookup, volume clamping and package order that Audio does before a back end is
 * reached. Recording back ends stand in for a device, so each case registers libraries built in
 * memory, plays by name and compares what arrived. FileRecorder covers the resolved file paths,
 * and a trace capture covers names that resolve to nothing.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/recording_audio.h"
#include "engine/core/trace.h"
#include "engine/library/library.h"

namespace engine {
namespace {

// Both arguments are taken by value so that their strings and the path can be moved into the
// library data.
Library soundLibrary(std::filesystem::path baseDir,
                     std::vector<std::pair<std::string, std::string>> sounds) {
    LibraryData data;
    data.baseDir = std::move(baseDir);
    for (auto& [name, file] : sounds) data.sounds.emplace(std::move(name), std::move(file));
    return Library(std::move(data));
}

using Calls = std::vector<AudioCall>;

TEST(RecordingAudio, PlaysAPackageSoundByNameAtTheGivenVolume) {
    RecordingAudio audio;
    // The library is a temporary that is gone after this line. That is fine for play(), because
    // registering copies the names and joined paths.
    audio.registerLibrary(soundLibrary("pkg", {{"itemcollect_1", "itemcollect.wav"}}));
    audio.play("itemcollect_1", 0.8);
    EXPECT_EQ(audio.calls(), (Calls{AudioCall::played("itemcollect_1", 0.8)}));
}

TEST(RecordingAudio, EachPlayStartsAnotherSoundUntilStopAll) {
    RecordingAudio audio;
    audio.registerLibrary(soundLibrary("pkg", {{"arrowsnd_1", "a.wav"}, {"dooropen", "d.wav"}}));
    audio.play("arrowsnd_1", 0.8);
    audio.play("dooropen", 0.8);
    audio.play("arrowsnd_1", 0.8);  // the same sound again is one more sound, not a restart
    audio.stopAll();
    EXPECT_EQ(audio.calls(),
              (Calls{AudioCall::played("arrowsnd_1", 0.8), AudioCall::played("dooropen", 0.8),
                     AudioCall::played("arrowsnd_1", 0.8), AudioCall::stoppedAll()}));
}

TEST(RecordingAudio, VolumeIsClampedToZeroToOne) {
    // Each row is the volume asked for and the one the back end must receive. NaN has to become 0
    // before it is recorded, as a NaN would not compare equal even to itself.
    const std::pair<double, double> rows[] = {
        {0.8, 0.8},
        {0.0, 0.0},
        {1.0, 1.0},
        {-0.5, 0.0},
        {3.0, 1.0},
        {std::numeric_limits<double>::quiet_NaN(), 0.0},
        {std::numeric_limits<double>::infinity(), 1.0},
    };
    for (const auto& [asked, played] : rows) {
        // A fresh recorder for each row, so its list holds that row's single call.
        RecordingAudio audio;
        audio.registerLibrary(soundLibrary("pkg", {{"s", "s.wav"}}));
        audio.play("s", asked);
        EXPECT_EQ(audio.calls(), (Calls{AudioCall::played("s", played)})) << "asked " << asked;
    }
}

TEST(Audio, AnUnknownSoundIsTracedOnceAndNothingPlays) {
    // The lookup and its trace sit in the base class, so both back ends must behave alike through
    // an Audio pointer.
    std::unique_ptr<Audio> backEnds[] = {std::make_unique<RecordingAudio>(),
                                         std::make_unique<SilentAudio>()};
    for (auto& audio : backEnds) {
        audio->registerLibrary(soundLibrary("pkg", {{"buro_1", "buro.wav"}}));
        // Capturing begins after registration, so the single line counted comes from play().
        ScopedTraceCapture trace;
        audio->play("switchon_1", 0.8);
        ASSERT_EQ(trace.lines().size(), 1u);
        EXPECT_TRUE(trace.contains("switchon_1"));
    }
    // Only the recorder can be asked what it played; the silent back end keeps nothing to inspect.
    EXPECT_TRUE(dynamic_cast<RecordingAudio&>(*backEnds[0]).calls().empty());
}

// Sees which file a name resolves to, which the recording back end leaves out.
class FileRecorder final : public Audio {
public:
    void stopAll() override {}
    // Both lists keep call order, so the tests can compare whole sequences.
    std::vector<std::filesystem::path> started, forgotten;

private:
    void start(std::string_view, const std::filesystem::path& file, double) override {
        started.push_back(file);
    }
    void forgetFile(const std::filesystem::path& file) override { forgotten.push_back(file); }
};

TEST(Audio, ALaterPackageTakesOverANameAndForgettingEitherLeavesTheOther) {
    const Library first = soundLibrary("one", {{"click", "click.wav"}, {"only1", "o.wav"}});
    const Library second = soundLibrary("two", {{"click", "sfx/click.ogg"}});
    FileRecorder audio;
    audio.registerLibrary(first);
    audio.registerLibrary(second);
    // "click" now lists one/click.wav and then two/sfx/click.ogg, and the last one plays.
    audio.play("click", 1.0);
    // Takes the earlier entry out from under the later one. "only1" had no other owner, so its
    // name disappears from the map.
    audio.forgetLibrary(first);  // the name now belongs to the second package: it stays
    audio.play("click", 1.0);
    EXPECT_EQ(audio.started,
              (std::vector<std::filesystem::path>{"two/sfx/click.ogg", "two/sfx/click.ogg"}));
    // The back end is told about one/click.wav too, although another package had already taken
    // over its name.
    EXPECT_EQ(audio.forgotten, (std::vector<std::filesystem::path>{"one/click.wav", "one/o.wav"}));

    ScopedTraceCapture trace;
    audio.play("only1", 1.0);
    audio.forgetLibrary(second);
    audio.play("click", 1.0);
    // One line for "only1", whose package went first, and one for "click", which lost its last
    // owner with the second. The started list stays at the two earlier plays.
    EXPECT_EQ(trace.lines().size(), 2u);
    EXPECT_EQ(audio.started.size(), 2u);
}

TEST(Audio, ForgettingALaterPackageGivesTheNameBackToTheEarlierOne) {
    const Library shell = soundLibrary("shell", {{"click", "click.wav"}});
    const Library level = soundLibrary("level", {{"click", "level_click.wav"}});
    FileRecorder audio;
    audio.registerLibrary(shell);
    audio.registerLibrary(level);
    audio.play("click", 1.0);
    // Drops the last entry of "click", which leaves shell/click.wav at the back of the list for
    // the next play.
    audio.forgetLibrary(level);  // the level is left: the shell's sound plays again
    audio.play("click", 1.0);
    EXPECT_EQ(audio.started,
              (std::vector<std::filesystem::path>{"level/level_click.wav", "shell/click.wav"}));
}

}  // namespace
}  // namespace engine
