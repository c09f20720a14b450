#include "engine/display/display_object.h"

#include <vector>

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

void DisplayObject::setX(double v) {
    assign(x_, v);
}
void DisplayObject::setY(double v) {
    assign(y_, v);
}
void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}
void DisplayObject::setScaleX(double v) {
    assign(scaleX_, v);
}
void DisplayObject::setScaleY(double v) {
    assign(scaleY_, v);
}
void DisplayObject::setScale(double v) {
    setScaleX(v);
    setScaleY(v);
}
void DisplayObject::setRotation(double degrees) {
    assign(rotation_, degrees);
}
void DisplayObject::setAlpha(double v) {
    assign(alpha_, v);
}
void DisplayObject::setVisible(bool v) {
    assign(visible_, v);
}

Matrix DisplayObject::localMatrix() const {
    return Matrix::fromParts(x_, y_, scaleX_, scaleY_, rotation_);
}

Matrix DisplayObject::globalMatrix() const {
    Matrix m = localMatrix();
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

Rect DisplayObject::stageBounds() const {
    return globalMatrix().applyBounds(localBounds());
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    const Rect a = stageBounds();
    const Rect b = other.stageBounds();
    return !a.empty() && !b.empty() && a.intersects(b);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY) const {
    return stageBounds().contains({stageX, stageY});
}

bool DisplayObject::addEventListener(std::string_view type, std::string_view handler, Listener fn) {
    return listeners_.add(type, handler, std::move(fn));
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
        if (held) path.push_back(std::move(held));
    }
    if (!event.target) event.target = this;
    for (const auto& o : path) {
        o->dispatchEvent(event);
        if (event.propagationStopped) break;
    }
}

}  // namespace engine
