// Every render test runs without a display: dummy video, silent audio, software drawing.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class HeadlessEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
    }
};

[[maybe_unused]] const auto* const kHeadless =
    ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

}  // namespace
