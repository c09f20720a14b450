// The small clip classes' first frames: input switches, stopping or playing, and the heading
// animation's jump to a screen that ShellMc does not have.
#include "shell/small_clips.h"

#include "engine/testing/fixture.h"
#include "shell/shell_harness.h"

namespace shell::testing {
namespace {

class SmallClips : public ShellHarness {};

TEST_F(SmallClips, StillsTakeNoInputAndTheLoopingPictureKeepsPlaying) {
    start();
    engine::Clip& ornament = clip("titleOrnament");
    EXPECT_FALSE(ornament.mouseEnabled());
    EXPECT_FALSE(ornament.mouseChildren());
    EXPECT_FALSE(ornament.isPlaying());
    engine::Clip& lantern = clip("lanternLeft");
    EXPECT_FALSE(lantern.mouseEnabled());
    const int before = lantern.currentFrame();
    robot.ticks(2);
    // The lantern has no stop, so two ticks move it two frames; this holds while the loop does not
    // wrap in between.
    EXPECT_EQ(lantern.currentFrame(), before + 2);

    toSeriesScreen();
    engine::Clip& bar = clip("topBar");
    EXPECT_FALSE(bar.mouseEnabled());
    EXPECT_TRUE(bar.mouseChildren());
    EXPECT_FALSE(bar.isPlaying());
}

TEST_F(SmallClips, TheHeadingAnimationRestsAndItsLastFrameLeadsNowhere) {
    start();
    toSeriesScreen();
    engine::Clip& heading = clip("headingPlaque");
    robot.ticks(3);
    EXPECT_EQ(heading.currentFrame(), 1);
    // Starting one frame early, at 2177, lets a single tick enter the last frame and run its
    // script, which stops the clip there.
    heading.gotoAndPlay(Symbol2copy5_51::kLastFrame - 1);
    robot.ticks(1);
    EXPECT_EQ(heading.currentFrame(), Symbol2copy5_51::kLastFrame);
    EXPECT_FALSE(heading.isPlaying());
    EXPECT_EQ(mc().currentLabel(), "levelselect");
}

// Outside a shell the clips still build: nothing above them to ask.
TEST(SmallClipsAlone, CaptionAndMenuClipsWithoutAShellDoNothingHarmful) {
    using engine::testing::SymbolBuilder;
    // Without a shell no language is looked up, so the caption rests on frame 1 because of its
    // stop(), not because a label was chosen.
    SymbolBuilder caption("GFSNcopy2_109", 3);
    caption.label("english", 1).label("arabic", 2).label("danish", 3);
    SymbolBuilder menu("Symbol7copy6_283");
    // The child needs the name MainMeneumc, since the clip looks its button up by it, and the
    // plate's rect gives the tap something to hit.
    menu.child("MainMeneumc", "Plate", 1, 1);
    SymbolBuilder plate("Plate");
    plate.rect("hit", 40, 40);
    auto library = engine::testing::FixtureLibrary()
                       .add(caption)
                       .add(menu)
                       .add(plate)
                       .behaviour<GFSNcopy2_109>("GFSNcopy2_109")
                       .behaviour<Symbol7copy6_283>("Symbol7copy6_283")
                       .build();
    engine::Robot robot;
    auto shown = robot.show(*library, "GFSNcopy2_109", "caption");
    EXPECT_EQ(shown->currentFrame(), 1);
    EXPECT_FALSE(shown->isPlaying());
    robot.show(*library, "Symbol7copy6_283", "menu");
    robot.tap("menu.MainMeneumc");
    // The missing listener shows that the tap reached ff(), which removes it before it looks for a
    // shell; with none above, nothing else happens.
    EXPECT_FALSE(robot.get("menu.MainMeneumc").hasEventListener(engine::events::kClick, "ff"));
}

}  // namespace
}  // namespace shell::testing
