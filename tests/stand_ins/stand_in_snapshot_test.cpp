// The desktop stand-ins' overlays drawn headless: each screen and dialog shows over the game.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/display/picture.h"
#include "engine/render/snapshot.h"
#include "engine/robot/robot.h"
#include "engine/services/browser.h"
#include "engine/services/stand_in_services.h"

namespace engine {
namespace {

const std::filesystem::path kOut = QE_SNAPSHOT_DIR;

class StandInSnapshots : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(kOut);
        // A plain game screen below the overlays.
        auto floor = std::make_shared<RectShape>(RectDef{800, 480, 0x2b3a55, 1});
        robot.stage().addChild(floor);
        robot.setSnapshotter(makeSnapshotter(RenderSettings{}));
    }

    StagePtr stage() { return std::static_pointer_cast<Stage>(robot.stage().shared_from_this()); }

    // Writes the picture and checks that the overlay covers the middle of the screen.
    void snap(const std::string& name) {
        const auto file = (kOut / (name + ".png")).string();
        robot.snapshot(file);
        // Without an error code argument file_size throws when the file doesn't exist, and gtest
        // reports that as a failure too.
        EXPECT_GT(std::filesystem::file_size(file), 2000u) << name;
        // The floor from SetUp already lies under the middle of its 800 by 480 area, so a single
        // hit would prove nothing about the overlay.
        EXPECT_GT(robot.objectsAt({400, 240}).size(), 1u) << name;
    }

    Robot robot;
    EventQueue queue;
    FakeBrowser browser;
};

TEST_F(StandInSnapshots, AdvertScreensBannerAndDialogs) {
    StandInAdverts adverts(stage(), queue, 5000);
    adverts.initialise("ca-app-pub-0000000000000000~0000000000");
    adverts.showTopBanner("ca-app-pub-0000000000000000/1111111111");
    adverts.showRewardedVideo("ca-app-pub-0000000000000000/2222222222");
    // The ticks of 0 and 6000 fall on either side of the 5000 given to the constructor, so the two
    // pictures catch different states.
    adverts.tick(0);
    snap("advert_counting_down");
    adverts.tick(6000);
    snap("advert_with_close_button");

    StandInRatingPrompt rating(stage(), browser, "https://store.example/rate");
    rating.create("", "Rate This App", "If you like this app, Please rate it 5 stars!");
    rating.prompt("Rate This App", "If you like this app, Please rate it 5 stars!");
    snap("rating_prompt");
}

TEST_F(StandInSnapshots, SignInAndShareDialogs) {
    StandInSocialService social(stage(), queue);
    social.initialise("1234567890123456", "");
    social.signIn({"public_profile"});
    snap("sign_in");
    // This takes away the floor along with the sign-in dialog, so the floor is added again. A
    // dialog left here could satisfy the count in snap() for the next picture.
    robot.stage().removeChildren();
    robot.stage().addChild(std::make_shared<RectShape>(RectDef{800, 480, 0x2b3a55, 1}));
    StandInSocialService sharing(stage(), queue);
    sharing.share(ShareContent{"Quorvel Escape", "I Like this Game", "https://store.example/app",
                               "https://cloud.example/RezezudArarez.png"});
    snap("share");
}

}  // namespace
}  // namespace engine
