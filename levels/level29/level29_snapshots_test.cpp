// With QE_LEVEL29_SNAPSHOTS=<folder>, draws every screen of level 29 twice, before anything is
// done and with every flag set, and the saved-game popup in English, Arabic and Japanese, for
// a look. Without the variable it only walks the screens.
#include <cstdlib>

#include "engine/render/picture_files.h"
#include "engine/render/snapshot.h"
#include "levels/level29/level29_fixture.h"

namespace levels::level29::testing {
namespace {

// GoogleTest builds a new fixture object for each test, so pictures_ and ready_ start afresh and
// the drawing setup below runs at most once per test.
class Snapshots : public Level29 {
public:
    void shoot(const std::string& name) {
        // With the variable unset, nothing below runs, so the tests keep their expectations
        // without needing a renderer or an output folder.
        const char* dir = std::getenv("QE_LEVEL29_SNAPSHOTS");
        if (!dir) return;
        // The zero passed to setenv keeps a value that is already set, so a caller can pick
        // another SDL driver from outside.
        if (!ready_) {
            ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
            ::setenv("SDL_RENDER_DRIVER", "software", 0);
            engine::RenderSettings render;
            render.pictures = pictures_.resolver();
            robot.setSnapshotter(engine::makeSnapshotter(render));
            ready_ = true;
        }
        pictures_.addLibrary(package.library->data());
        robot.snapshot(std::string(dir) + "/" + name + ".png");
    }

private:
    engine::PictureFiles pictures_;
    bool ready_ = false;
};

// Walks 39 labels (3 rooms, 33 zooms, 3 inner views) twice. The second pass skips the picture for
// two used locks, so a full run gives 39 + 37 pictures plus the hover shot, 77 in all.
TEST_F(Snapshots, EveryScreenBeforeAndAfter) {
    std::vector<std::string> labels = {"main1", "main2", "main3"};
    for (int k = 1; k <= 33; ++k) labels.push_back("zoom" + std::to_string(k));
    for (int k = 1; k <= 3; ++k) labels.push_back("iner" + std::to_string(k));
    for (const bool done : {false, true}) {
        newGame();
        // Both passes set the two door-open flags, so even the "before" pictures have the room
        // buttons to the second and third room showing.
        board().setFlag("Ahit1");
        board().setFlag("Ahit2");
        // i5_Hit stays unset because it is the end flag of the exit door and of the third lock
        // scene, whose last frame sends the board to "main3".
        if (done)
            for (const std::string& f : data().flagNames())
                if (f != "i5_Hit") board().setFlag(f);
        // Kinds 1 to 5 are the five keys in the widget tables.
        for (int kind = 1; kind <= 5; ++kind) board().clickFunction(kind, "");
        robot.advance(800);
        for (const std::string& label : labels) {
            // Entering each label from "main1" gives every screen the same starting point,
            // wherever the label before it left the board.
            board().gotoAndStop("main1");
            board().gotoAndStop(label);
            // A used door lock sends the board straight back to its room.
            const bool usedLock = done && (label == "zoom4" || label == "zoom9");
            EXPECT_EQ(screen(), usedLock ? (label == "zoom4" ? "main1" : "main2") : label);
            robot.advance(3000);  // let what plays come to rest
            // The board now shows the room, so a picture here would file that room under the
            // zoom's name.
            if (usedLock) continue;
            shoot(label + (done ? "-done" : ""));
        }
    }
    robot.moveTo(robot.centerOf(slotPath(2)));
    shoot("hover-key2");
}

TEST_F(Snapshots, EveryHintCardOpen) {
    const std::pair<int, const char*> hints[] = {{1, "zoom19"},  {2, "zoom2"},   {3, "zoom7"},
                                                 {4, "zoom8"},   {5, "zoom12"},  {6, "zoom14"},
                                                 {8, "zoom16"},  {9, "zoom18"},  {10, "zoom20"},
                                                 {11, "zoom21"}, {12, "zoom23"}, {13, "zoom28"}};
    for (const auto& [n, view] : hints) {
        newGame();
        // These are the gates of locks 1, 2, 3, 4 and 6 in kLocks. Lock 5 is gated by i11_Hit, set
        // below for hint 10 alone, as that flag also ends the scene that carries hint 1.
        for (const char* gate : {"Bhit1", "Ahit5", "Bhit2", "Ahit6", "Bhit3"})
            board().setFlag(gate);
        if (n == 10) board().setFlag("i11_Hit");
        board().gotoAndStop(view);
        tap("hint" + std::to_string(n));
        EXPECT_EQ(robot.frame(path("hint" + std::to_string(n))), 2);
        shoot("hint" + std::to_string(n));
    }
}

TEST_F(Snapshots, StartInstAndTheEndScreen) {
    for (const char* language : {"english", "arabic", "japanese"}) {
        newGame();
        visit();
        root->setPopupLanguage(language);
        tap("playbtn");
        shoot(std::string("popup-") + language);
    }
    // Relies on the popup opened in the loop's last pass, the Japanese one, still being up.
    tap("sharedPopup.btnPlay");
    shoot("inst");
    board().gotoAndStop("start");
    shoot("start");
    tap("info.infrm_btn");
    EXPECT_EQ(robot.frame(path("info")), 2);
    shoot("info");
    tap("info.cl_btn");
    EXPECT_EQ(robot.frame(path("info")), 1);
    board().gotoAndStop("cong");
    shoot("cong");
}

}  // namespace
}  // namespace levels::level29::testing
