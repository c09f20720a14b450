// The timeline contract: jumps, playing, arrival order, timeline children and lifetime.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/trace.h"
#include "engine/display/clip.h"
#include "engine/robot/robot.h"
#include "engine/testing/fixture.h"

namespace engine {
namespace {

using testing::FixtureLibrary;
using testing::SymbolBuilder;
using Trace = std::vector<std::string>;

// A behaviour whose every frame script writes "<instance>:<frame>" and then runs the test's
// action for "<instance>:<frame>", if any.
struct Recorder {
    // Points at the running test's own trace and is null between tests. TracedClip checks for that
    // before writing; NoticedClip and LabelledClip do not, so their scripts and notices need the
    // fixture to be set up.
    static inline Trace* trace = nullptr;
    // Consulted each time a traced script runs, so a test may add an action after its clips
    // already exist.
    static inline std::map<std::string, std::function<void(Clip&)>>* actions = nullptr;
};

// Frames should equal the frame count of the symbol this is bound to. A script past the last frame
// is reported as a fault at bind, and a smaller number leaves the later frames out of the trace.
template <int Frames>
class TracedClip : public Clip {
public:
    TracedClip() {
        // The frame number is captured by value, as the loop variable is gone by the time the
        // script runs.
        for (int f = 1; f <= Frames; ++f) addFrameScript(f, [this, f] { ran(f); });
    }

private:
    void ran(int f) {
        // The name is read when the script runs, not when it is registered. A clip fresh from the
        // library has no name yet, so its first line is ":1".
        const std::string key = name() + ":" + std::to_string(f);
        // The line is written before the action runs, so whatever the action causes comes after it
        // in the trace.
        if (Recorder::trace) Recorder::trace->push_back(key);
        if (Recorder::actions) {
            auto it = Recorder::actions->find(key);
            if (it != Recorder::actions->end()) it->second(*this);
        }
    }
};

// A traced widget that also writes "<instance> joined" and "<instance> left" on its stage notices.
class NoticedClip : public TracedClip<3> {
public:
    // Both listeners compare the target with this clip, so a notice raised for another object
    // writes nothing here.
    NoticedClip() {
        addEventListener(events::kAddedToStage, "t", [this](Event& e) {
            if (e.target == this) Recorder::trace->push_back(name() + " joined");
        });
        addEventListener(events::kRemovedFromStage, "t", [this](Event& e) {
            if (e.target == this) Recorder::trace->push_back(name() + " left");
        });
    }
};

// Scripts by label, registered before the clip is bound, one of them for a label it lacks and
// one for a frame it lacks.
class LabelledClip : public Clip {
public:
    // Bound to a symbol of three frames with "game" on frame 2, so the first script resolves and
    // the other two become faults.
    LabelledClip() {
        addFrameScript("game", [] { Recorder::trace->push_back("labelled:game"); });
        addFrameScript("nowhere", [] { Recorder::trace->push_back("labelled:nowhere"); });
        addFrameScript(9, [] { Recorder::trace->push_back("labelled:9"); });
    }
};

// Each test gets its own trace, actions and robot, reached by the clips through Recorder. The
// robot is declared last and so destroyed first, while the library, actions and trace still exist.
class Timeline : public ::testing::Test {
protected:
    void SetUp() override {
        Recorder::trace = &trace;
        Recorder::actions = &actions;
    }
    void TearDown() override {
        Recorder::trace = nullptr;
        Recorder::actions = nullptr;
    }

    // A board-like clip: five frames, labels, a child on frames 1-2 and one on 4-5.
    std::shared_ptr<Library> boardLibrary() {
        // Widgets stop on frame 1, so when a board plays they add a trace line only as they
        // arrive. Bouncer gets no behaviour, which leaves its scripts to the test that uses it and
        // keeps it out of the trace.
        return FixtureLibrary()
            .add(SymbolBuilder("Board", 5)
                     .label("start", 1)
                     .label("game", 3)
                     .label("main", 4)
                     .child("a", "Widget", 1, 2)
                     .child("b", "Widget", 4, 5)
                     .child("keep", "Widget", 1, 5))
            .add(SymbolBuilder("Widget", 3).stopOn(1))
            // Two widgets arriving together on frame 2; "y" moves and fades towards frame 3.
            .add(SymbolBuilder("Hall", 3)
                     .child("x", "Widget", 2, 3)
                     .child("y", "Widget", 2, 3)
                     .key(3, 30, 0, 0.5))
            .add(SymbolBuilder("Bouncer", 2))
            .add(SymbolBuilder("Lobby", 2).child("n", "Noticed", 2, 2))
            .add(SymbolBuilder("Noticed", 3))
            .add(SymbolBuilder("Labelled", 3).label("game", 2))
            .behaviour<TracedClip<5>>("Board")
            .behaviour<TracedClip<3>>("Widget")
            .behaviour<TracedClip<3>>("Hall")
            .behaviour<LabelledClip>("Labelled")
            .behaviour<TracedClip<2>>("Lobby")
            .behaviour<NoticedClip>("Noticed")
            .build();
    }

    // A clip made by code, named and put on the board.
    Clip& addTo(Clip& board, std::string_view className, std::string name) {
        // Creating the clip already runs its frame-1 script, before the name is set, so a traced
        // clip made here first writes ":1". The board then shares ownership, which keeps the
        // returned reference valid while the clip stays its child.
        auto made = library->create(className);
        made->setName(std::move(name));
        board.addChild(made);
        return *made;
    }

    // The trace is cleared after the board is built, so tests see only what they cause themselves.
    // Actions set before this call are live during the build, so they should be keyed to frames
    // that the build does not reach.
    Clip& showBoard() {
        library = boardLibrary();
        robot.show(*library, "Board", "board");
        trace.clear();
        return robot.clip("board");
    }

    Trace trace;
    std::map<std::string, std::function<void(Clip&)>> actions;
    std::shared_ptr<Library> library;
    Robot robot;
};

// Each row acts on a new, stopped board at frame 1 and is then checked for script order, the
// board's frame and the number of engine trace lines.
TEST_F(Timeline, JumpSemantics) {
    struct Row {
        const char* name;
        std::function<void(Clip&)> act;
        Trace expectedTrace;
        // This is the board's own frame, so rows that drive another clip, such as "hall", still
        // expect 1.
        int expectedFrame;
        // How many lines the engine should write to its trace during the action. The false and
        // true in some rows convert to 0 and 1; the row with two bad scripts needs 2.
        int traceLines;
        // Extra checks made while the clips are still on the stage; a row without them leaves this
        // empty and it is skipped.
        std::function<void(Clip&)> check = {};
    };
    const Row rows[] = {
        {"a label jump runs the target's script once",
         [](Clip& c) { c.gotoAndStop("game"); },
         {"board:3"},
         3,
         false},
        {"a jump to the frame shown does nothing", [](Clip& c) { c.gotoAndStop(1); }, {}, 1, false},
        {"a jump to a missing label does nothing",
         [](Clip& c) { c.gotoAndStop("nowhere"); },
         {},
         1,
         true},
        {"a jump past the last frame does nothing", [](Clip& c) { c.gotoAndPlay(9); }, {}, 1, true},
        {"a jump to frame 0 does nothing", [](Clip& c) { c.gotoAndStop(0); }, {}, 1, true},
        {"nextFrame steps and stops", [](Clip& c) { c.nextFrame(); }, {"board:2"}, 2, false},
        {"prevFrame on frame 1 stays", [](Clip& c) { c.prevFrame(); }, {}, 1, false},
        {"arrival creates children before the parent's script",
         [](Clip& c) { c.gotoAndStop("main"); },
         {"b:1", "board:4"},
         4,
         false},
        {"new siblings all stand before the first one's frame-1 script",
         [this](Clip& c) {
             // Hall's frame 2 brings in x and y together. If y were created only after x had run
             // its first script, this would write "x alone".
             actions["x:1"] = [this](Clip& x) {
                 trace.push_back(x.parent()->child("y") ? "x sees y" : "x alone");
             };
             addTo(c, "Hall", "hall").gotoAndStop(2);
         },
         {":1", "x:1", "x sees y", "y:1", "hall:2"},
         1,
         0},
        {"a frame-1 script removes a sibling above it before that one's frame 1",
         [this](Clip& c) {
             // y stands above x and still has its first script to run when x removes it. That
             // script must be dropped, so no "y:1" appears and the hall keeps one child.
             actions["x:1"] = [](Clip& x) { x.parent()->removeChild(x.parent()->child("y")); };
             addTo(c, "Hall", "hall").gotoAndStop(2);
         },
         {":1", "x:1", "hall:2"},
         1,
         0,
         [](Clip& c) { EXPECT_EQ(c.childAs<Clip>("hall")->numChildren(), 1); }},
        {"a timeline child removed by code stays gone inside its range",
         [](Clip& c) {
             // "keep" spans frames 1 to 5, so frame 3 would normally have it. A removal by code
             // outlasts the jump, and no new "keep:1" is written.
             c.removeChild(c.child("keep"));
             c.gotoAndStop(3);
         },
         {"board:3"},
         3,
         0,
         [](Clip& c) { EXPECT_EQ(c.child("keep"), nullptr); }},
        {"removed and put back by code it is one child, and leaves with its range",
         [](Clip& c) {
             // removeChild hands back the child, so it can be added again at once. It still counts
             // as the timeline's "a": frame 2 makes no second one, and frame 3, outside its range
             // of 1 to 2, takes it away.
             c.addChild(c.removeChild(c.child("a")));
             c.gotoAndStop(2);
             c.gotoAndStop(3);
         },
         {"board:2", "board:3"},
         3,
         0,
         [](Clip& c) { EXPECT_EQ(c.child("a"), nullptr); }},
        {"what code set on a timeline child, keyframes leave alone",
         [this](Clip& c) {
             Clip& hall = addTo(c, "Hall", "hall");
             hall.gotoAndStop(2);
             // Setting x from code takes that one property away from the keyframes. The key on
             // frame 3 asks for x 30 and alpha 0.5; x stays at 7 and alpha still becomes 0.5.
             hall.child("y")->setX(7);
             hall.gotoAndStop(3);
         },
         {":1", "x:1", "y:1", "hall:2", "hall:3"},
         1,
         0,
         [](Clip& c) {
             const DisplayObject& y = *c.childAs<Clip>("hall")->child("y");
             EXPECT_DOUBLE_EQ(y.x(), 7);
             EXPECT_DOUBLE_EQ(y.alpha(), 0.5);  // not set by code: still keyed
         }},
        {"gotoAndPlay made off the stage plays on from the next tick",
         [this](Clip& c) {
             // The stage gives up the board on the next line, so this shared pointer, copied into
             // the timer, is what is sure to keep it alive until it is put back.
             auto held = std::static_pointer_cast<Clip>(c.shared_from_this());
             robot.stage().removeChild(&c);
             // The timer fires within the tick, so the jump and the return to the stage both
             // happen before the tick is over. The board must still be on frame 2 afterwards, not
             // 3.
             robot.scheduler().after(0, [this, held] {
                 held->gotoAndPlay(2);
                 robot.stage().addChild(held);
             });
             robot.ticks(1);
         },
         {"board:2"},
         2,
         0},
        {"gotoAndPlay in a new clip's own frame-1 script plays on from the next tick",
         [this](Clip&) {
             // The key has an empty name because the script runs inside create, before setName.
             // The jump to frame 3 is made there too, so its line is ":3" rather than "fresh:3".
             actions[":1"] = [](Clip& fresh) { fresh.gotoAndPlay(3); };
             robot.scheduler().after(0, [this] {
                 auto fresh = library->create("Board");
                 fresh->setName("fresh");
                 robot.stage().addChild(fresh);
             });
             // One tick covers creation, jump and arrival on the stage. The new clip must not also
             // advance, so it is found on frame 3, not 4.
             robot.ticks(1);
         },
         {"a:1", "keep:1", ":1", ":3"},
         1,
         0,
         [this](Clip&) { EXPECT_EQ(robot.frame("fresh"), 3); }},
        {"scripts jumping back and forth are refused past the depth limit",
         [this](Clip& c) {
             Clip& bouncer = addTo(c, "Bouncer", "bouncer");
             // Each script jumps to the other's frame, so the calls nest deeper and deeper until
             // the engine refuses one and writes a single trace line. Without that limit the
             // recursion would exhaust the stack.
             bouncer.addFrameScript(1, [&bouncer] { bouncer.gotoAndStop(2); });
             bouncer.addFrameScript(2, [&bouncer] { bouncer.gotoAndStop(1); });
             bouncer.gotoAndStop(2);
         },
         {},
         1,
         1},
        {"a script by label runs on its frame; a missing label or frame is a fault at bind",
         [this](Clip& c) { addTo(c, "Labelled", "labelled").gotoAndStop(2); },
         {"labelled:game"},
         1,
         2,
         [this](Clip& c) {
             // The label "game" exists and is no fault; frame 9 and the label "nowhere" are the
             // two.
             EXPECT_EQ(c.childAs<Clip>("labelled")->scriptFaults().size(), 2u);
             // The same, for the whole library, as a package checks it at load.
             const std::vector<std::string> faults = library->scriptFaults();
             // A shorter list ends this check here, before the indexing below could read past its
             // end.
             ASSERT_EQ(faults.size(), 2u);
             // The missing frame is listed before the missing label, although LabelledClip
             // registers the label first.
             EXPECT_EQ(faults[0],
                       "Labelled: frame script for frame 9, which the clip lacks "
                       "(3 frames)");
             EXPECT_EQ(faults[1],
                       "Labelled: frame script for label 'nowhere', which the clip "
                       "lacks");
         }},
    };
    for (const Row& row : rows) {
        // An action left by an earlier row, such as one for ":1", could otherwise fire while the
        // next board is being built.
        actions.clear();
        Clip& board = showBoard();
        // The board would play by itself. The row that ticks once and expects the board on frame 1
        // would then find it on 2.
        board.stop();
        // Capturing starts after the board is built, so lines written during the build are not
        // counted.
        ScopedTraceCapture lines;
        row.act(board);
        EXPECT_EQ(trace, row.expectedTrace) << row.name;
        EXPECT_EQ(board.currentFrame(), row.expectedFrame) << row.name;
        EXPECT_EQ(lines.lines().size(), static_cast<std::size_t>(row.traceLines)) << row.name;
        if (row.check) {
            // The expectations inside check do not print the row, so this attaches its name to
            // their failures.
            SCOPED_TRACE(row.name);
            row.check(board);
        }
        // Clears the old board and anything a row put beside it, so the name "board" finds the new
        // one in the next row.
        robot.stage().removeChildren();
    }
}

// The inner jump is an ordinary nested call: the arrival on frame 4, with b's first script,
// completes before the outer script writes its last line.
TEST_F(Timeline, AJumpInsideAScriptRunsTheTargetAtOnceThenTheCallerGoesOn) {
    actions["board:2"] = [this](Clip& c) {
        c.gotoAndStop(4);
        trace.push_back("after jump, frame " + std::to_string(c.currentFrame()));
    };
    Clip& board = showBoard();
    board.gotoAndStop(2);
    EXPECT_EQ(trace, (Trace{"board:2", "b:1", "board:4", "after jump, frame 4"}));
    EXPECT_EQ(board.currentFrame(), 4);
    // Child "a" (frames 1-2) was removed by the nested jump; the outer arrival must not revive it.
    EXPECT_EQ(board.child("a"), nullptr);
    EXPECT_NE(board.child("b"), nullptr);
}

TEST_F(Timeline, AChildScriptJumpingItsParentEndsTheParentsArrival) {
    // Runs while the board is still arriving on frame 4, as children run their first script before
    // their parent's. The board's own script for that frame has not yet started.
    actions["b:1"] = [](Clip& widget) { widget.parent()->asClip()->gotoAndStop("start"); };
    Clip& board = showBoard();
    board.gotoAndStop("main");
    // The parent went on to "start": frame 4's script never ran, "b" is gone, "a" is new.
    EXPECT_EQ(trace, (Trace{"b:1", "a:1", "board:1"}));
    EXPECT_EQ(board.currentFrame(), 1);
    EXPECT_EQ(board.child("b"), nullptr);
}

// Five ticks from frame 1 give 2, 3, 4, 5 and then 1 again. "b" arrives on 4 and a new "a" on the
// wrap, each ahead of the board's own line; "keep" spans all frames and so is not made again.
TEST_F(Timeline, PlayingAdvancesOneFrameATickAndWraps) {
    Clip& board = showBoard();
    board.play();
    robot.ticks(5);
    EXPECT_EQ(trace, (Trace{"board:2", "board:3", "b:1", "board:4", "board:5", "a:1", "board:1"}));
    EXPECT_EQ(board.currentFrame(), 1);
}

TEST_F(Timeline, GotoAndPlayRunsTheScriptAtOnceAndPlaysOnFromTheNextTick) {
    Clip& board = showBoard();
    board.gotoAndPlay(3);
    // No tick has passed yet, so the line comes from the jump itself.
    EXPECT_EQ(trace, (Trace{"board:3"}));
    robot.ticks(1);
    EXPECT_EQ(board.currentFrame(), 4);
    // A jump made by a timer during a tick does not also advance in that tick.
    robot.scheduler().after(0, [&] { board.gotoAndPlay(1); });
    robot.ticks(1);
    EXPECT_EQ(board.currentFrame(), 1);
    // The tick after the timer's jump is the first to move the clip on, from 1 to 2.
    robot.ticks(1);
    EXPECT_EQ(board.currentFrame(), 2);
}

// Visibility does not affect the playhead: two ticks still take the board from frame 1 to 3.
TEST_F(Timeline, HiddenClipsKeepPlaying) {
    Clip& board = showBoard();
    board.setVisible(false);
    board.play();
    robot.ticks(2);
    EXPECT_EQ(board.currentFrame(), 3);
}

// play is accepted, but ticks move just the clips on the stage, and this one was never added.
TEST_F(Timeline, ClipsOffTheStageDoNotPlay) {
    library = boardLibrary();
    auto loose = library->create("Board");
    loose->play();
    robot.ticks(3);
    EXPECT_EQ(loose->currentFrame(), 1);
}

TEST_F(Timeline, InstancesSpanningBothFramesSurviveAJumpOthersAreFresh) {
    Clip& board = showBoard();
    DisplayObject* keep = board.child("keep");
    // Gives "keep" a frame of its own to lose. Finding it on 3 after the board's jump shows that
    // the instance was left alone, not rebuilt or reset.
    board.child("keep")->asClip()->gotoAndStop(3);
    board.gotoAndStop(4);
    EXPECT_EQ(board.child("keep"), keep);
    EXPECT_EQ(board.child("keep")->asClip()->currentFrame(), 3);
    board.gotoAndStop(1);
    auto* firstA = board.child("a");
    // This mark tells the old "a" from a new one. Comparing pointers would not do, as a new object
    // may get the address of a freed one; the pointer is not used again after the jump to frame 4.
    firstA->setX(99);
    board.gotoAndStop(4);
    board.gotoAndStop(1);
    ASSERT_NE(board.child("a"), nullptr);
    EXPECT_EQ(board.child("a")->x(), 0);  // made afresh at its own frame 1
    EXPECT_EQ(board.child("a")->asClip()->currentFrame(), 1);
}

// Frames 4 and 2 bring in "b" and then "a" after the extra widget was added. On frame 2 the order
// is the two timeline children and then the extra one, at index 2 of 3.
TEST_F(Timeline, ChildrenAddedByCodeStayThroughFrameChanges) {
    Clip& board = showBoard();
    auto extra = library->create("Widget");
    extra->setName("extra");
    board.addChild(extra);
    board.gotoAndStop(4);
    board.gotoAndStop(2);
    EXPECT_EQ(board.child("extra"), extra.get());
    // Timeline children arriving later still go below the ones added by code.
    EXPECT_EQ(board.childIndex(extra.get()), board.numChildren() - 1);
}

// Only "a" and "keep" cover frame 1, so "b" is neither built nor traced.
TEST_F(Timeline, AClipMadeByCodeIsBuiltAtFrameOneAtOnce) {
    library = boardLibrary();
    auto board = library->create("Board");
    // Children first, in depth order; the unnamed parent's script last, all before create returns.
    EXPECT_EQ(trace, (Trace{"a:1", "keep:1", ":1"}));
    EXPECT_NE(board->child("a"), nullptr);
    EXPECT_EQ(board->currentFrame(), 1);
}

// The stop comes from the symbol, with no script involved. Three ticks reach frame 4 and the other
// seven change nothing.
TEST_F(Timeline, DataStopsEndPlayingOnTheirFrame) {
    library = FixtureLibrary().add(SymbolBuilder("Anim", 6).stopOn(4)).build();
    auto& anim = *robot.show(*library, "Anim", "anim");
    robot.ticks(10);
    EXPECT_EQ(anim.currentFrame(), 4);
    EXPECT_FALSE(anim.isPlaying());
}

// Frame 6 is (6 - 1) / (11 - 1) = 0.5 of the way between the keys, so the position is half of
// (100, 50) and alpha is midway between 1 and 0.
TEST_F(Timeline, KeyframesInterpolateKeptInstances) {
    library =
        FixtureLibrary()
            .add(SymbolBuilder("Mover", 11).child("m", "Dot", 1, 11, 0, 0).key(11, 100, 50, 0))
            .add(SymbolBuilder("Dot").rect("r", 4, 4))
            .build();
    auto& mover = *robot.show(*library, "Mover", "mover");
    mover.gotoAndStop(6);
    EXPECT_DOUBLE_EQ(mover.child("m")->x(), 50);
    EXPECT_DOUBLE_EQ(mover.child("m")->y(), 25);
    EXPECT_DOUBLE_EQ(mover.child("m")->alpha(), 0.5);
}

// currentLabel looks back to the last label passed, while currentFrameLabel wants one on the very
// frame. Frame 2 thus gives "start" for the first and an empty string for the second; frame 5
// gives "main" from frame 4, not "game" from 3.
TEST_F(Timeline, CurrentLabelIsTheNearestLabelAtOrBefore) {
    Clip& board = showBoard();
    EXPECT_EQ(board.currentLabel(), "start");
    board.gotoAndStop(2);
    EXPECT_EQ(board.currentLabel(), "start");
    EXPECT_EQ(board.currentFrameLabel(), "");
    board.gotoAndStop(5);
    EXPECT_EQ(board.currentLabel(), "main");
    EXPECT_EQ(board.totalFrames(), 5);
}

TEST_F(Timeline, AClipRemovedByItsOwnScriptStaysAliveUntilTheScriptReturns) {
    // The widget's frame-2 script takes the board to another screen, which removes the widget.
    actions["a:2"] = [this](Clip& widget) {
        widget.parent()->asClip()->gotoAndStop("main");
        // Still safe to use: the widget is alive, though off the stage now.
        trace.push_back(widget.name() + (widget.onStage() ? " on stage" : " off stage"));
    };
    Clip& board = showBoard();
    // A weak pointer watches the widget without owning it; a shared one would keep it alive and
    // defeat the last check.
    std::weak_ptr<DisplayObject> a = board.child("a")->shared_from_this();
    board.child("a")->asClip()->gotoAndStop(2);
    // The board's whole arrival on frame 4 falls between the widget's two lines, because the jump
    // was made from inside its script.
    EXPECT_EQ(trace, (Trace{"a:2", "b:1", "board:4", "a off stage"}));
    EXPECT_TRUE(a.expired());  // freed once the call returned
}

// Joining is announced to the parent before its child. Leaving is announced while the object is
// still on the stage, so a handler can still use it.
TEST_F(Timeline, StageNoticesReachEveryDescendant) {
    library = boardLibrary();
    auto board = library->create("Board");
    std::vector<std::string> notices;
    // The cast gives both pointers one type, which the braced list needs. Each listener writes its
    // own object's name, so a notice heard twice would show as an extra line.
    for (DisplayObject* o : {static_cast<DisplayObject*>(board.get()), board->child("a")}) {
        o->addEventListener(events::kAddedToStage, "t",
                            [&notices, o](Event&) { notices.push_back("added " + o->name()); });
        o->addEventListener(events::kRemovedFromStage, "t", [&notices, o](Event& e) {
            notices.push_back("removed " + o->name() + (e.target->onStage() ? " (still on)" : ""));
        });
    }
    // The listeners read the name when they fire, so naming the board after adding them is early
    // enough.
    board->setName("board");
    robot.stage().addChild(board);
    board->gotoAndStop(3);  // "a" leaves with its range
    // "a" left on frame 3 and hears nothing now, so this adds just the board's line.
    robot.stage().removeChild(board.get());
    EXPECT_EQ(notices, (std::vector<std::string>{"added board", "added a", "removed a (still on)",
                                                 "removed board (still on)"}));
    EXPECT_FALSE(board->onStage());
}

// Each row builds its own small tree on the stage and compares the exact order of notices and
// first scripts.
TEST_F(Timeline, StageNoticeOrder) {
    library = boardLibrary();
    // A plain group on the stage that writes its notices into the trace.
    const auto heard = [this](std::string name, Container* parent) {
        auto o = std::make_shared<Container>();
        o->setName(name);
        o->addEventListener(events::kAddedToStage, "t",
                            [this, name](Event&) { trace.push_back(name + " joined"); });
        o->addEventListener(events::kRemovedFromStage, "t",
                            [this, name](Event&) { trace.push_back(name + " left"); });
        // The listeners go on before this call, as the joined notice is raised by it and would
        // otherwise be missed.
        parent->addChild(o);
        return o;
    };
    struct Row {
        const char* name;
        std::function<void()> act;
        Trace expected;
    };
    const Row rows[] = {
        {"one added to a subtree during its leave notice hears the leave too",
         [&] {
             auto p = heard("p", &robot.stage());
             // The handler captures a raw pointer because a shared one, stored in p's own
             // listener, would make p own itself and never be freed.
             Container* raw = p.get();
             // Runs after "p left" is written, while p is still on the stage. q therefore joins
             // first and is then included in the leave that is under way.
             p->addEventListener(events::kRemovedFromStage, "add",
                                 [&, raw](Event&) { heard("q", raw); });
             robot.stage().removeChild(raw);
             EXPECT_FALSE(p->child("q")->onStage());
         },
         {"p joined", "p left", "q joined", "q left"}},
        {"a leave handler removing its own object again does not start over",
         [&] {
             auto x = heard("x", &robot.stage());
             Container* raw = x.get();
             x->addEventListener(events::kRemovedFromStage, "again", [raw](Event&) {
                 // The parent is still set while the notice is being handled, so this really calls
                 // removeChild a second time. The nested call must not raise another notice, hence
                 // the single "x left".
                 if (raw->parent()) raw->parent()->removeChild(raw);
             });
             robot.stage().removeChild(raw);
             EXPECT_FALSE(x->onStage());
         },
         {"x joined", "x left"}},
        {"a timeline child joins after its frame 1",
         [&] {
             auto lobby = library->create("Lobby");
             lobby->setName("lobby");
             robot.stage().addChild(lobby);
             // The child "n" runs its first script, then joins the stage, and only then does the
             // lobby's own frame-2 script run.
             lobby->gotoAndStop(2);
         },
         {":1", "n:1", "n joined", "lobby:2"}},
        {"so does a clip made by code and then added",
         [&] {
             auto m = library->create("Noticed");
             m->setName("m");
             // The first script already ran inside create, so adding the clip gives just the
             // joined line, with the name set in between.
             robot.stage().addChild(m);
         },
         {":1", "m joined"}},
    };
    for (const Row& row : rows) {
        trace.clear();
        row.act();
        EXPECT_EQ(trace, row.expected) << row.name;
        // Clips with listeners write "left" lines here, after the comparison; the clear at the top
        // of the next row drops them.
        robot.stage().removeChildren();
    }
}

// The pointer picks the frame by label: over the 50 x 20 box, pressed on it, then moved away,
// which returns to "up" with no release in between. The clip stays stopped throughout instead of
// running through its states.
TEST_F(Timeline, ButtonsShowTheirPointerStates) {
    library = FixtureLibrary()
                  .add(SymbolBuilder("Btn", 3)
                           .button()
                           .label("up", 1)
                           .label("over", 2)
                           .label("down", 3)
                           .rect("r", 50, 20))
                  .build();
    auto& btn = *robot.show(*library, "Btn", "btn");
    EXPECT_TRUE(btn.buttonMode());
    robot.moveTo({10, 10});
    EXPECT_EQ(btn.currentLabel(), "over");
    robot.pressAt({10, 10});
    EXPECT_EQ(btn.currentLabel(), "down");
    robot.moveTo({300, 300});
    EXPECT_EQ(btn.currentLabel(), "up");
    EXPECT_FALSE(btn.isPlaying());
}

}  // namespace
}  // namespace engine
