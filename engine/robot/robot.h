// Robot: a stage in virtual time with a pointer, for tests and scripted runs. It taps and drags
// by dotted path or by point through the real input dispatch, advances the clock tick by tick,
// and reads frames and labels back.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/clip.h"
#include "engine/display/stage.h"
#include "engine/input/pointer_input.h"
#include "engine/library/library.h"
#include "engine/time/scheduler.h"

namespace engine {

class RobotError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Robot {
public:
    // Writes a PNG of the stage; installed by the renderer (tests without one get an error).
    using Snapshotter =
        std::function<bool(Stage& stage, const std::string& file, std::string& error)>;

    Robot();

    Stage& stage() { return *stage_; }
    Scheduler& scheduler() { return scheduler_; }
    PointerInput& input() { return input_; }

    // Builds a clip of the library's class at its frame 1 and puts it on top of the stage.
    std::shared_ptr<Clip> show(const Library& library, std::string_view className,
                               std::string_view instanceName = "");

    // A dotted path from the stage ("" or "stage" is the stage itself); null when missing.
    DisplayObject* find(std::string_view path) const;
    DisplayObject& get(std::string_view path) const;  // throws RobotError when missing
    Clip& clip(std::string_view path) const;          // throws unless a clip stands there
    // The centre of an object's box on the stage, where a tap on it lands.
    Point centerOf(std::string_view path) const;

    // Press and release; each returns the object the pointer reached (the real target).
    DisplayObject* tap(std::string_view path);
    DisplayObject* tapAt(Point p);
    DisplayObject* press(std::string_view path);
    DisplayObject* pressAt(Point p);
    DisplayObject* release(std::string_view path);
    DisplayObject* releaseAt(Point p);
    void moveTo(Point p);
    // Press on one object, move over in steps, release over the other.
    void drag(std::string_view from, std::string_view onto);
    void leave() { input_.leave(); }

    void advance(std::int64_t ms) { scheduler_.advance(ms, *stage_); }
    void ticks(int n);

    std::string label(std::string_view path) const;
    int frame(std::string_view path) const;
    // Dotted paths of every visible object whose box holds p, topmost first.
    std::vector<std::string> objectsAt(Point p) const;
    static std::string pathOf(const DisplayObject& o);

    void setSnapshotter(Snapshotter s) { snapshotter_ = std::move(s); }
    void snapshot(const std::string& file);

private:
    std::shared_ptr<Stage> stage_;
    Scheduler scheduler_;
    PointerInput input_;
    Snapshotter snapshotter_;
};

}  // namespace engine
