/*
 * Turns pointer positions into bubbling events on the display tree. A search from the top child
 * down picks one target for a position, with the stage as the fallback, and the hover and press
 * state kept between calls decides when over, out and click are sent. Moving, pressing and
 * releasing first store the position on the stage and update a running drag, so the search sees
 * the tree after the dragged object has moved.
 */
#include "engine/input/pointer_input.h"

#include "engine/display/container.h"

namespace engine {

namespace {

// Whether any visible content of o (any descendant, whatever its switches) lies under the point.
bool contentAt(const DisplayObject& o, const Matrix& parentGlobal, Point stagePoint) {
    if (!o.visible()) return false;
    const Matrix global = parentGlobal * o.localMatrix();
    // A matrix without an inverse, such as one with scale 0, cannot map the point back into local
    // space, so the object counts as not hit.
    if (!global.invertible()) return false;
    const Point local = global.inverted().apply(stagePoint);
    const Container* c = o.asContainer();
    if (!c) return o.localBounds().contains(local);
    if (const auto& clip = c->clipRect(); clip && !clip->contains(local)) return false;
    for (const auto& kid : c->children())
        if (contentAt(*kid, global, stagePoint)) return true;
    return false;
}

// The innermost container under the point that takes input, searched from the top child down.
// Plain content (pictures, shapes, text) belongs to its container; a container whose own switch
// is off is transparent, so the search goes on below it.
DisplayObject* targetIn(DisplayObject& o, const Matrix& parentGlobal, Point stagePoint) {
    Container* c = o.asContainer();
    if (!c || !o.visible()) return nullptr;
    // With its children switched off the subtree acts as one hit area: content at any depth
    // counts. If its own switch is off too, the result is null and the caller tries the siblings
    // below.
    if (!c->mouseChildren())
        return c->mouseEnabled() && contentAt(o, parentGlobal, stagePoint) ? c : nullptr;
    const Matrix global = parentGlobal * o.localMatrix();
    if (!global.invertible()) return nullptr;
    if (const auto& clip = c->clipRect();
        clip && !clip->contains(global.inverted().apply(stagePoint)))
        return nullptr;
    const auto& kids = c->children();
    // Later children lie on top, so the walk runs backwards and the first hit wins. A null from a
    // container does not end the loop.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject& kid = **it;
        if (kid.asContainer()) {
            if (DisplayObject* found = targetIn(kid, global, stagePoint)) return found;
        } else if (c->mouseEnabled() && contentAt(kid, global, stagePoint)) {
            return c;
        }
    }
    return nullptr;
}

}  // namespace

DisplayObject* PointerInput::targetAt(Point p) const {
    DisplayObject* target = targetIn(stage_, Matrix{}, p);
    return target ? target : &stage_;
}

bool PointerInput::handCursorAt(Point p) const {
    for (DisplayObject* o = targetAt(p); o; o = o->parent()) {
        const Container* c = o->asContainer();
        if (c && c->buttonMode() && c->useHandCursor()) return true;
    }
    return false;
}

DisplayObject* PointerInput::hovered() const {
    auto h = hovered_.lock();
    // An object that is still alive but has left this stage no longer counts as hovered, so it
    // gets no out event.
    return h && h->stage() == &stage_ ? h.get() : nullptr;
}

void PointerInput::send(DisplayObject* target, std::string_view type, Point p) {
    if (!target || target->stage() != &stage_) return;
    Event e(type, target, p);
    target->dispatchBubbling(e);
}

void PointerInput::updateHover(Point p) {
    DisplayObject* now = targetAt(p);
    DisplayObject* before = hovered();
    if (now == before) return;
    // Stored before the events go out, so a handler that asks for the hovered object sees the new
    // one.
    hovered_ = Handle<DisplayObject>(now->shared_from_this());
    send(before, events::kMouseOut, p);
    send(now, events::kMouseOver, p);
}

void PointerInput::move(Point p) {
    stage_.setPointer(p);
    stage_.updateDrag();
    updateHover(p);
    send(targetAt(p), events::kMouseMove, p);
}

void PointerInput::press(Point p) {
    stage_.setPointer(p);
    stage_.updateDrag();
    updateHover(p);
    // Searched only after the hover events, because their handlers may have changed the tree.
    DisplayObject* target = targetAt(p);
    pressed_ = Handle<DisplayObject>(target->shared_from_this());
    send(target, events::kMouseDown, p);
}

void PointerInput::release(Point p) {
    stage_.setPointer(p);
    stage_.updateDrag();
    DisplayObject* target = targetAt(p);
    // Keeps the target alive while mouse-up handlers run, since it is compared and used again for
    // the click.
    auto keep = target->shared_from_this();
    auto pressed = pressed_.lock();
    pressed_.reset();
    send(target, events::kMouseUp, p);
    // Without an earlier press the left side is null and no click follows. If a mouse-up handler
    // took the target off the stage, send drops the click.
    if (pressed.get() == target) send(target, events::kClick, p);
    updateHover(p);
}

void PointerInput::leave() {
    DisplayObject* before = hovered();
    hovered_.reset();
    send(before, events::kMouseOut, stage_.pointer());
    Event e(events::kMouseLeave, &stage_, stage_.pointer());
    stage_.dispatchEvent(e);
}

}  // namespace engine
