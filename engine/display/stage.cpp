/*
 * Runs pointer dragging and the display part of a tick. A drag is a weak handle plus an offset and
 * optional bounds in the parent's coordinates, applied again on each updateDrag. A tick first
 * snapshots the objects to notify, then the playing clips, so handlers can change the tree during
 * either pass.
 */
#include "engine/display/stage.h"

#include <algorithm>
#include <vector>

#include "engine/display/clip.h"

namespace engine {

namespace {

template <typename Pred>
void collect(DisplayObject& o, std::vector<DisplayObjectPtr>& out, const Pred& pred) {
    if (pred(o)) out.push_back(o.shared_from_this());
    if (Container* c = o.asContainer())
        for (const auto& child : c->children()) collect(*child, out, pred);
}

}  // namespace

Stage::Stage() {
    setName("stage");
    stage_ = this;  // the root is on the stage by definition
}
Stage::~Stage() = default;

void Stage::beginDrag(Container* target, bool lockCenter, std::optional<Rect> bounds) {
    if (!target || target->stage() != this) return;
    drag_ = Handle<DisplayObject>(target->shared_from_this());
    dragBounds_ = bounds;
    if (lockCenter) {
        dragOffset_ = {};
    } else {
        const Point p = target->parent() ? target->parent()->globalToLocal(pointer_) : pointer_;
        // Keeps the grab point: a target at x = 100 grabbed at 90 stores 10, so a pointer at 150
        // puts it at 160.
        dragOffset_ = {target->x() - p.x, target->y() - p.y};
    }
    updateDrag();
}

void Stage::endDrag(Container*) {
    // As with a single pointer, stopping ends whatever drag is running.
    drag_.reset();
}

Container* Stage::dragTarget() const {
    auto target = drag_.lock();
    return target && target->stage() == this ? target->asContainer() : nullptr;
}

void Stage::updateDrag() {
    auto target = drag_.lock();
    if (!target || target->stage() != this) {
        // A target that left the stage loses its drag for good; adding it back does not resume it.
        drag_.reset();
        return;
    }
    const Point p = target->parent() ? target->parent()->globalToLocal(pointer_) : pointer_;
    double nx = p.x + dragOffset_.x;
    double ny = p.y + dragOffset_.y;
    if (dragBounds_) {
        // std::clamp needs low <= high, hence the max: a negative width pins x to the left edge.
        // With x = 20 and width 100, 150 becomes 120.
        nx = std::clamp(nx, dragBounds_->x, dragBounds_->x + std::max(0.0, dragBounds_->width));
        ny = std::clamp(ny, dragBounds_->y, dragBounds_->y + std::max(0.0, dragBounds_->height));
    }
    target->setPosition(nx, ny);
}

void Stage::runFrame() {
    std::vector<DisplayObjectPtr> due;
    collect(*this, due, [](DisplayObject& o) { return o.listensFor(events::kEnterFrame); });
    for (const auto& o : due) {
        // An earlier listener may have removed this object since the snapshot.
        if (o->stage() != this) continue;
        Event e{events::kEnterFrame, o.get()};
        o->dispatchEvent(e);
    }
    due.clear();
    // Collected only after the listeners ran, so clips they added or started advance in this same
    // tick.
    collect(*this, due, [](DisplayObject& o) {
        const Clip* c = o.asClip();
        return c && c->isPlaying();
    });
    for (const auto& o : due)
        if (o->stage() == this) o->asClip()->advance(ticks_);
}

}  // namespace engine
