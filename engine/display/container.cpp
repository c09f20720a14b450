/*
 * Keeps an ordered list of children, drawn into the tree through parent and stage pointers that
 * are updated with every insertion and removal. Additions by code and by the timeline both end in
 * attach, but the timeline postpones joinStage until its new siblings are in place. Joining and
 * leaving dispatch events whose handlers may change the tree, so the code walks snapshots of
 * shared pointers and checks parent and stage again after handlers have run.
 */
#include "engine/display/container.h"

#include <algorithm>

#include "engine/display/stage.h"

namespace engine {

namespace {

// Lists the root before its descendants. The shared pointers keep each object alive while handlers
// take parts of the tree away.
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

// A container counts as containing itself, and a null descendant gives false.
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
            // Adding a child that is already here just reorders it, with no stage events. The
            // child is already counted, so the highest index is one less than the number of
            // children.
            setChildIndex(child.get(), std::min(index, numChildren() - 1));
            return child.get();
        }
        old->removeChild(child.get());
        if (child->parent_) return nullptr;  // a leave-stage handler put it elsewhere
    }
    // A slot of -1 marks a child placed by code. Clip compares the addition count with the last
    // one it saw to decide whether to look for timeline instances that code has put back.
    child->timelineSlot_ = -1;
    ++codeAdditions_;
    // Leave-stage handlers may have changed this list during the removal above, so the index is
    // clamped against the present count.
    attach(child, std::clamp(index, 0, numChildren()), true);
    return child.get();
}

void Container::insertTimelineChild(DisplayObjectPtr child, int slot) {
    // Just above the nearest timeline child of a lower slot. Searched from the top, as new
    // instances mostly arrive in depth order and go on top of their timeline siblings.
    int index = 0;
    // Children placed by code have slot -1 and are passed over. With slots 0, 2, -1 from the
    // bottom, a new slot 1 finds slot 0 at index 0 and goes in at index 1, giving 0, 1, 2, -1.
    for (int i = numChildren() - 1; i >= 0; --i) {
        const int other = children_[static_cast<std::size_t>(i)]->timelineSlot_;
        if (other >= 0 && other < slot) {
            index = i + 1;
            break;
        }
    }
    child->timelineSlot_ = slot;
    attach(child, index, false);
}

void Container::attach(const DisplayObjectPtr& child, int index, bool join) {
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    noteChange();
    if (join) joinStage(child);
}

void Container::joinStage(const DisplayObjectPtr& child) {
    Stage* s = stage();
    // Makes a repeated call harmless: nothing happens when this container is off the stage, or
    // when the child has moved elsewhere or has already joined.
    if (!s || child->parent_ != this || child->stage_) return;
    std::vector<DisplayObjectPtr> joined;
    collectSubtree(child, joined);
    // The whole subtree gets its stage before the first event goes out, so a handler never sees a
    // half-joined subtree.
    for (const auto& o : joined) o->stage_ = s;
    for (const auto& o : joined) {
        if (o->stage() != s) continue;  // an earlier handler took it away again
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
    // This copy keeps the child alive through the handlers and the erase, even when the list held
    // its last owner.
    DisplayObjectPtr child = children_[static_cast<std::size_t>(index)];
    if (Stage* s = stage(); s && child->stage_ == s) {
        // The leave-stage notice arrives while the object is still on the stage, once for each
        // object: one added to the subtree meanwhile hears it too, and a handler that removes
        // its object again does not start the notices over.
        std::vector<DisplayObjectPtr> leaving;
        // Passes repeat until one finds nobody left to tell. An object added by a handler is
        // caught by the next pass, while leaving_ keeps the others from being told twice.
        for (bool told = true; told;) {
            told = false;
            leaving.clear();
            collectSubtree(child, leaving);
            for (const auto& o : leaving) {
                if (o->stage() != s || o->leaving_) continue;
                o->leaving_ = true;
                told = true;
                Event e{events::kRemovedFromStage, o.get()};
                o->dispatchEvent(e);
                if (child->parent_ != this) return child;  // a handler moved or removed it
            }
        }
    }
    // Handlers may have removed or reordered siblings, so the index is used again just when it
    // still points at the child. If the child was at 2 and a handler removed the sibling at 0,
    // childIndex finds it at 1.
    const bool unmoved =
        index < numChildren() && children_[static_cast<std::size_t>(index)] == child;
    children_.erase(children_.begin() + (unmoved ? index : childIndex(child.get())));
    child->parent_ = nullptr;
    child->timelineSlot_ = -1;
    std::vector<DisplayObjectPtr> gone;
    collectSubtree(child, gone);
    // The subtree is collected afresh because handlers may have changed it. Clearing leaving_ lets
    // these objects be told again the next time they leave.
    for (const auto& o : gone) {
        o->stage_ = nullptr;
        o->leaving_ = false;
    }
    noteChange();
    return child;
}

void Container::removeChildren() {
    while (numChildren() > 0) removeChildAt(numChildren() - 1);
}

bool Container::setChildIndex(DisplayObject* child, int index) {
    const int from = childIndex(child);
    if (from < 0) return false;
    // The target is the position after the move. Moving A to 2 in A, B, C first leaves B, C, and
    // inserting at 2 then gives B, C, A.
    const int to = std::clamp(index, 0, numChildren() - 1);
    if (from == to) return true;
    DisplayObjectPtr held = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + to, std::move(held));
    noteChange();
    return true;
}

DisplayObject* Container::child(std::string_view name) const {
    // When several children share a name, the lowest one in the order wins.
    for (const auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

// Takes one name per round: "a.b" looks up "a" here, then "b" inside it. The result is null when a
// name is missing or when a step before the last is not a container. A child whose own name has a
// dot cannot be reached this way.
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

Rect Container::boundsIn(const Matrix& toSpace, bool withHidden) const {
    Rect box;
    for (const auto& c : children_) {
        if (!withHidden && !c->visible()) continue;
        // Multiplying by the child's local matrix maps its coordinates straight into the target
        // space. The clip rectangle below is in this container's own coordinates, so toSpace alone
        // is enough there.
        box = box.united(c->boundsIn(toSpace * c->localMatrix(), withHidden));
    }
    if (clipRect_) box = box.intersected(toSpace.applyBounds(*clipRect_));
    return box;
}

}  // namespace engine
