#include "engine/display/container.h"

#include <algorithm>

#include "engine/display/stage.h"

namespace engine {

namespace {

void collectSubtree(const DisplayObjectPtr& root, std::vector<DisplayObjectPtr>& out) {
    out.push_back(root);
    if (Container* c = root->asContainer())
        for (const auto& child : c->children()) collectSubtree(child, out);
}

}  // namespace

Container::Container() = default;
Container::~Container() {
    // Children outlive their parent only through other owners; they must not point back at it.
    for (auto& child : children_) child->parent_ = nullptr;
}

DisplayObject* Container::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

int Container::childIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[static_cast<std::size_t>(i)].get() == child) return i;
    return -1;
}

bool Container::contains(const DisplayObject* descendant) const {
    for (const DisplayObject* o = descendant; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

DisplayObject* Container::addChild(DisplayObjectPtr child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObject* Container::addChildAt(DisplayObjectPtr child, int index) {
    if (!child || child.get() == this) return nullptr;
    if (Container* asParent = child->asContainer(); asParent && asParent->contains(this))
        return nullptr;  // a cycle would make the tree infinite
    if (child->parent_) {
        Container* old = child->parent_;
        if (old == this) {
            setChildIndex(child.get(), std::min(index, numChildren() - 1));
            return child.get();
        }
        old->removeChild(child.get());
        if (child->parent_) return nullptr;  // a leave-stage handler put it elsewhere
    }
    child->timelineSlot_ = -1;
    attach(child, std::clamp(index, 0, numChildren()));
    return child.get();
}

void Container::insertTimelineChild(DisplayObjectPtr child, int slot) {
    int index = 0;
    for (int i = 0; i < numChildren(); ++i) {
        const int other = children_[static_cast<std::size_t>(i)]->timelineSlot_;
        if (other > slot) break;
        if (other >= 0) index = i + 1;
    }
    child->timelineSlot_ = slot;
    attach(child, index);
}

void Container::attach(const DisplayObjectPtr& child, int index) {
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    noteChange();
    if (!stage()) return;
    std::vector<DisplayObjectPtr> joined;
    collectSubtree(child, joined);
    for (const auto& o : joined) o->stage_ = stage();
    for (const auto& o : joined) {
        if (o->stage() != stage()) continue;  // an earlier handler took it away again
        Event e{events::kAddedToStage, o.get()};
        o->dispatchEvent(e);
    }
}

DisplayObjectPtr Container::removeChild(DisplayObject* child) {
    const int index = childIndex(child);
    return index < 0 ? nullptr : removeChildAt(index);
}

DisplayObjectPtr Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DisplayObjectPtr child = children_[static_cast<std::size_t>(index)];
    if (Stage* s = stage()) {
        // The leave-stage notice arrives while the object is still on the stage.
        std::vector<DisplayObjectPtr> leaving;
        collectSubtree(child, leaving);
        for (const auto& o : leaving) {
            if (o->stage() != s) continue;
            Event e{events::kRemovedFromStage, o.get()};
            o->dispatchEvent(e);
        }
        if (child->parent_ != this) return child;  // a handler already moved or removed it
    }
    const int now = childIndex(child.get());
    children_.erase(children_.begin() + now);
    child->parent_ = nullptr;
    child->timelineSlot_ = -1;
    std::vector<DisplayObjectPtr> gone;
    collectSubtree(child, gone);
    for (const auto& o : gone) o->stage_ = nullptr;
    noteChange();
    return child;
}

void Container::removeChildren() {
    while (numChildren() > 0) removeChildAt(numChildren() - 1);
}

bool Container::setChildIndex(DisplayObject* child, int index) {
    const int from = childIndex(child);
    if (from < 0) return false;
    const int to = std::clamp(index, 0, numChildren() - 1);
    if (from == to) return true;
    DisplayObjectPtr held = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + to, std::move(held));
    noteChange();
    return true;
}

DisplayObject* Container::child(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

DisplayObject* Container::find(std::string_view dottedPath) const {
    const Container* at = this;
    DisplayObject* found = nullptr;
    while (true) {
        const auto dot = dottedPath.find('.');
        found = at->child(dottedPath.substr(0, dot));
        if (!found || dot == std::string_view::npos) return found;
        at = found->asContainer();
        if (!at) return nullptr;
        dottedPath.remove_prefix(dot + 1);
    }
}

void Container::setClipRect(std::optional<Rect> r) {
    clipRect_ = r;
    noteChange();
}

void Container::startDrag(bool lockCenter, std::optional<Rect> bounds) {
    if (Stage* s = stage()) s->beginDrag(this, lockCenter, bounds);
}

void Container::stopDrag() {
    if (Stage* s = stage()) s->endDrag(this);
}

Rect Container::localBounds() const {
    Rect box;
    for (const auto& c : children_) {
        if (!c->visible()) continue;
        const Rect inner = c->localBounds();
        if (inner.empty()) continue;
        box = box.united(c->localMatrix().applyBounds(inner));
    }
    if (clipRect_) box = box.intersected(*clipRect_);
    return box;
}

}  // namespace engine
