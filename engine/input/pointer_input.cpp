#include "engine/input/pointer_input.h"

#include "engine/display/container.h"

namespace engine {

namespace {

struct Hit {
    bool hit = false;
    DisplayObject* target = nullptr;  // null: hit content that cannot be a target itself
};

// Searches from the top child down; `toLocal` maps stage coordinates into o's parent's space.
Hit search(DisplayObject& o, const Matrix& parentGlobal, Point stagePoint) {
    if (!o.visible()) return {};
    const Matrix global = parentGlobal * o.localMatrix();
    Container* c = o.asContainer();
    if (!c) {
        const Point local = global.inverted().apply(stagePoint);
        return {global.invertible() && o.localBounds().contains(local), nullptr};
    }
    if (const auto& clip = c->clipRect()) {
        if (!global.invertible() || !clip->contains(global.inverted().apply(stagePoint))) return {};
    }
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const Hit h = search(**it, global, stagePoint);
        if (!h.hit) continue;
        if (c->mouseChildren() && h.target) return h;
        return {true, c->mouseEnabled() ? c : nullptr};
    }
    return {};
}

}  // namespace

DisplayObject* PointerInput::targetAt(Point p) const {
    const Hit h = search(stage_, Matrix{}, p);
    return h.target ? h.target : &stage_;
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
    DisplayObject* target = targetAt(p);
    pressed_ = Handle<DisplayObject>(target->shared_from_this());
    send(target, events::kMouseDown, p);
}

void PointerInput::release(Point p) {
    stage_.setPointer(p);
    stage_.updateDrag();
    DisplayObject* target = targetAt(p);
    auto keep = target->shared_from_this();
    auto pressed = pressed_.lock();
    pressed_.reset();
    send(target, events::kMouseUp, p);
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
