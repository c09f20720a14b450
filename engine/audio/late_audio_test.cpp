/*
 * Checks that the wrapper drops sounds until open() runs the opener, runs that opener once, and
 * then passes plays and stops through to the device, here a recording one.
 */
#include "engine/audio/late_audio.h"

#include <gtest/gtest.h>

#include "engine/audio/recording_audio.h"
#include "engine/library/library.h"

namespace engine {
namespace {

using Calls = std::vector<AudioCall>;

TEST(LateAudio, SoundsBeforeTheDeviceOpensAreDroppedAndAfterItPlayThroughIt) {
    RecordingAudio* device = nullptr;
    int opens = 0;
    LateAudio audio([&] {
        ++opens;
        auto recording = std::make_unique<RecordingAudio>();
        // The opener gives the device away, so this raw pointer is the test's only view of it; it
        // stays valid as long as audio lives.
        device = recording.get();
        return recording;
    });
    LibraryData data;
    data.baseDir = "pkg";
    data.sounds.emplace("itemcollect_1", "itemcollect.wav");
    const Library library(std::move(data));
    audio.registerLibrary(library);  // before the device: the name is still known after
    audio.play("itemcollect_1", 0.8);
    audio.stopAll();
    EXPECT_EQ(opens, 0) << "nothing opens the device but open()";
    EXPECT_FALSE(audio.opened());

    audio.open();
    audio.open();
    ASSERT_TRUE(device);
    EXPECT_EQ(opens, 1);
    // 2.0 is recorded as 1.0 below, so the volume is clamped before it reaches the device.
    audio.play("itemcollect_1", 2.0);
    audio.stopAll();
    audio.forgetLibrary(library);
    audio.play("itemcollect_1", 0.8);  // forgotten: traced, nothing plays
    EXPECT_EQ(device->calls(),
              (Calls{AudioCall::played("itemcollect_1", 1.0), AudioCall::stoppedAll()}));
}

}  // namespace
}  // namespace engine
