/*
 * Keeps a node's pose, the bits that tell which properties code has taken over, and its listeners.
 * Public setters write through assign or assignFinite, which bump the change count only on a real
 * difference, and then set the property's ownership bit; keyframes write the same fields but pass
 * over owned ones. Stage bounds, hit tests and pointer conversion all rest on globalMatrix, which
 * is rebuilt from the parent chain on each call. Dispatch holds shared handles while listeners
 * run, so these may take objects out of the tree.
 */
#include "engine/display/display_object.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/trace.h"
#include "engine/display/container.h"
#include "engine/display/stage.h"

namespace engine {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

namespace {
template <typename T>
void assign(T& field, T value) {
    if (field != value) {
        field = value;
        DisplayObject::noteChange();
    }
}
}  // namespace

// True means v was finite, even when it equals the old value, so a setter can claim a property
// without a visible change: setX(5) at x = 5 sets kOwnX and leaves the change count alone.
bool DisplayObject::assignFinite(double& field, double v, const char* what) {
    if (!std::isfinite(v)) {
        trace("display object '" + name_ + "': " + what + " " + std::to_string(v) +
              " refused, kept " + std::to_string(field));
        return false;
    }
    assign(field, v);
    return true;
}

void DisplayObject::setX(double v) {
    if (assignFinite(x_, v, "x")) ownedByCode_ |= kOwnX;
}
void DisplayObject::setY(double v) {
    if (assignFinite(y_, v, "y")) ownedByCode_ |= kOwnY;
}
void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}
void DisplayObject::setScaleX(double v) {
    if (assignFinite(scaleX_, v, "scaleX")) ownedByCode_ |= kOwnScaleX;
}
void DisplayObject::setScaleY(double v) {
    if (assignFinite(scaleY_, v, "scaleY")) ownedByCode_ |= kOwnScaleY;
}
void DisplayObject::setScale(double v) {
    // Returning here leaves scaleY and its bit untouched as well, so a refused value cannot leave
    // the scale half set.
    if (!assignFinite(scaleX_, v, "scale")) return;  // one line for both
    ownedByCode_ |= kOwnScaleX;
    setScaleY(v);
}
void DisplayObject::setRotation(double degrees) {
    if (assignFinite(rotation_, degrees, "rotation")) ownedByCode_ |= kOwnRotation;
}
void DisplayObject::setAlpha(double v) {
    if (assignFinite(alpha_, v, "alpha")) ownedByCode_ |= kOwnAlpha;
}
void DisplayObject::setVisible(bool v) {
    assign(visible_, v);
    ownedByCode_ |= kOwnVisible;
}

// Writes through assignFinite because the public setters would set the ownership bits and shut out
// the next keyframe. With ownedByCode_ at 5 (kOwnX and kOwnScaleX), x and scaleX stay while the
// other four follow the pose.
void DisplayObject::applyKeyframe(const Pose& pose) {
    const auto keyed = [this](Owned bit, double& field, double v, const char* what) {
        if (!(ownedByCode_ & bit)) assignFinite(field, v, what);
    };
    keyed(kOwnX, x_, pose.x, "x");
    keyed(kOwnY, y_, pose.y, "y");
    keyed(kOwnScaleX, scaleX_, pose.scaleX, "scaleX");
    keyed(kOwnScaleY, scaleY_, pose.scaleY, "scaleY");
    keyed(kOwnRotation, rotation_, pose.rotation, "rotation");
    keyed(kOwnAlpha, alpha_, pose.alpha, "alpha");
}

// The bits must be cleared first, or applyKeyframe would skip properties already owned. Visibility
// goes through assign, as setVisible would mark it as owned by code.
void DisplayObject::applyFirstKeyframe(const Pose& pose, bool visible) {
    ownedByCode_ = 0;
    applyKeyframe(pose);
    assign(visible_, visible);
}

Matrix DisplayObject::localMatrix() const {
    return Matrix::fromParts(x_, y_, scaleX_, scaleY_, rotation_);
}

Matrix DisplayObject::globalMatrix() const {
    Matrix m = localMatrix();
    // Each parent multiplies from the left, so the innermost transform applies first: x = 10
    // inside an unrotated parent at x = 100 with scaleX 2 lands on 100 + 2 * 10 = 120.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point p) const {
    return globalMatrix().apply(p);
}
Point DisplayObject::globalToLocal(Point p) const {
    return globalMatrix().inverted().apply(p);
}

Point DisplayObject::mousePosition() const {
    if (!stage_) return {};
    return globalToLocal(stage_->pointer());
}

Rect DisplayObject::boundsIn(const Matrix& toSpace, bool) const {
    const Rect local = localBounds();
    return local.empty() ? Rect{} : toSpace.applyBounds(local);
}

Rect DisplayObject::stageBounds() const {
    return boundsIn(globalMatrix());
}

// The boxes are comparable only when both objects share a root, since off stage globalMatrix ends
// at the topmost ancestor.
bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    const Rect a = boundsIn(globalMatrix(), true);
    const Rect b = other.boundsIn(other.globalMatrix(), true);
    return !a.empty() && !b.empty() && a.intersects(b);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY) const {
    return boundsIn(globalMatrix(), true).contains({stageX, stageY});
}

bool DisplayObject::addEventListener(std::string_view type, std::string_view handler, Listener fn) {
    return listeners_.add(type, handler, std::move(fn));
}

bool DisplayObject::onClick(std::string_view handler, std::function<void()> fn) {
    return addEventListener(events::kClick, handler, [fn = std::move(fn)](Event&) { fn(); });
}

bool DisplayObject::removeEventListener(std::string_view type, std::string_view handler) {
    return listeners_.remove(type, handler);
}

bool DisplayObject::hasEventListener(std::string_view type, std::string_view handler) const {
    return listeners_.has(type, handler);
}

void DisplayObject::dispatchEvent(Event& event) {
    if (!listeners_.hasAny(event.type)) return;
    // A listener may remove this object from the tree; it stays alive until the dispatch ends.
    auto keepAlive = weak_from_this().lock();
    event.currentTarget = this;
    listeners_.dispatch(event.type, event);
}

void DisplayObject::dispatchBubbling(Event& event) {
    // The path is fixed when the event starts, as a moved or removed object must not change it.
    std::vector<DisplayObjectPtr> path;
    for (DisplayObject* o = this; o; o = o->parent_) {
        auto held = o->weak_from_this().lock();
        // An object that no shared_ptr owns cannot be held, so it is left out of the path.
        if (held) path.push_back(std::move(held));
    }
    // A target already set by the sender is kept.
    if (!event.target) event.target = this;
    for (const auto& o : path) {
        o->dispatchEvent(event);
        if (event.propagationStopped) break;
    }
}

}  // namespace engine
