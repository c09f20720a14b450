/*
 * Drives a stage as a user with a pointer would. Path-based actions resolve the path to an object,
 * take the centre of its on-stage box and pass that point to the point-based versions, which feed
 * the pointer input. Lookups that cannot be met throw RobotError, so a scripted run stops at the
 * first wrong path. Time moves only when the caller asks for ticks or an advance.
 */
#include "engine/robot/robot.h"

#include <algorithm>

namespace engine {

namespace {

// A visible object under a hidden ancestor still counts as hidden, so the whole parent chain is
// checked.
bool shown(const DisplayObject& o) {
    for (const DisplayObject* at = &o; at; at = at->parent())
        if (!at->visible()) return false;
    return true;
}

void collectAt(const DisplayObject& o, Point p, std::vector<std::string>& out) {
    if (!o.visible()) return;
    if (const Container* c = o.asContainer()) {
        const auto& kids = c->children();
        // Children are visited last to first and before their parent is added, which gives the
        // topmost-first order.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectAt(**it, p, out);
    }
    // The stage has no parent and is left out of the list.
    if (o.parent() && o.stageBounds().contains(p)) out.push_back(Robot::pathOf(o));
}

}  // namespace

// input_ is bound to *stage_, so stage_ must stay declared before input_ in the class.
Robot::Robot() : stage_(Stage::create()), input_(*stage_) {}

std::shared_ptr<Clip> Robot::show(const Library& library, std::string_view className,
                                  std::string_view instanceName) {
    auto clip = library.create(className);
    if (!clip) throw RobotError("show: the library has no symbol '" + std::string(className) + "'");
    if (!instanceName.empty()) clip->setName(std::string(instanceName));
    stage_->addChild(clip);
    return clip;
}

DisplayObject* Robot::find(std::string_view path) const {
    if (path.empty() || path == "stage") return stage_.get();
    return stage_->find(path);
}

DisplayObject& Robot::get(std::string_view path) const {
    DisplayObject* o = find(path);
    if (!o) throw RobotError("no object at '" + std::string(path) + "'");
    return *o;
}

Clip& Robot::clip(std::string_view path) const {
    Clip* c = get(path).asClip();
    if (!c) throw RobotError("'" + std::string(path) + "' is not a clip");
    return *c;
}

Point Robot::centerOf(std::string_view path) const {
    const DisplayObject& o = get(path);
    if (!shown(o)) throw RobotError("'" + std::string(path) + "' is hidden");
    // Clipping to the stage keeps the point reachable: with the stage's left edge at 0, a box from
    // -20 to 20 is cut to 0 to 20 and gives x = 10.
    Rect box = o.stageBounds().intersected(stage_->localBounds());
    if (box.empty()) throw RobotError("'" + std::string(path) + "' has nothing on the stage");
    return {box.x + box.width / 2, box.y + box.height / 2};
}

DisplayObject* Robot::tap(std::string_view path) {
    return tapAt(centerOf(path));
}

DisplayObject* Robot::tapAt(Point p) {
    pressAt(p);
    return releaseAt(p);
}

DisplayObject* Robot::press(std::string_view path) {
    return pressAt(centerOf(path));
}

DisplayObject* Robot::pressAt(Point p) {
    // The target is read before the press, because listeners run by the press may move or hide the
    // object.
    DisplayObject* target = input_.targetAt(p);
    input_.press(p);
    return target;
}

DisplayObject* Robot::release(std::string_view path) {
    return releaseAt(centerOf(path));
}

DisplayObject* Robot::releaseAt(Point p) {
    // The move comes first, so that listeners following the pointer have done their work before
    // the target is read.
    input_.move(p);
    DisplayObject* target = input_.targetAt(p);
    input_.release(p);
    return target;
}

void Robot::moveTo(Point p) {
    input_.move(p);
}

void Robot::drag(std::string_view from, std::string_view onto) {
    // Both centres are taken before the press: the drag may move the first object, and a bad
    // second path throws while the pointer is still up.
    const Point a = centerOf(from);
    const Point b = centerOf(onto);
    pressAt(a);
    constexpr int kSteps = 8;
    // Starting at 1 skips the point already pressed; from x = 100 to 180 the steps are 110, 120
    // and so on up to 180.
    for (int i = 1; i <= kSteps; ++i)
        moveTo({a.x + (b.x - a.x) * i / kSteps, a.y + (b.y - a.y) * i / kSteps});
    releaseAt(b);
}

void Robot::ticks(int n) {
    for (int i = 0; i < n; ++i) scheduler_.tick(*stage_);
}

std::string Robot::label(std::string_view path) const {
    return std::string(clip(path).currentLabel());
}

int Robot::frame(std::string_view path) const {
    return clip(path).currentFrame();
}

std::vector<std::string> Robot::objectsAt(Point p) const {
    std::vector<std::string> out;
    collectAt(*stage_, p, out);
    return out;
}

std::string Robot::pathOf(const DisplayObject& o) {
    std::vector<std::string_view> parts;
    // The walk stops at the object without a parent, so the stage's own name is not part of the
    // path.
    for (const DisplayObject* at = &o; at && at->parent(); at = at->parent())
        parts.push_back(at->name());
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!path.empty()) path += '.';
        path += *it;
    }
    return path.empty() ? "stage" : path;
}

void Robot::snapshot(const std::string& file) {
    if (!snapshotter_) throw RobotError("no renderer is installed");
    std::string error;
    if (!snapshotter_(*stage_, file, error)) throw RobotError(error);
}

}  // namespace engine
