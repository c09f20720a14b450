// Container: a display object with ordered children (index 0 at the bottom), found by name or
// by dotted path, with the "children take input" switch, the hand cursor and a clip rectangle.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/display/display_object.h"

namespace engine {

class Container : public DisplayObject {
public:
    Container();
    ~Container() override;

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    DisplayObject* childAt(int index) const;
    int childIndex(const DisplayObject* child) const;  // -1 when not a child
    bool contains(const DisplayObject* descendant) const;

    // Adding an object that has a parent moves it. Adding on top: index = numChildren().
    DisplayObject* addChild(DisplayObjectPtr child);
    DisplayObject* addChildAt(DisplayObjectPtr child, int index);
    // Removal keeps the object alive for the caller (returned) and for any running handler.
    DisplayObjectPtr removeChild(DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();
    bool setChildIndex(DisplayObject* child, int index);
    void bringToFront(DisplayObject* child) { setChildIndex(child, numChildren() - 1); }

    // The first child of that name (children of one name on different screens are told apart by
    // being shown: only the one on the current frame exists).
    DisplayObject* child(std::string_view name) const;
    // "a.b.c": child a, its child b, its child c; null when any step is missing.
    DisplayObject* find(std::string_view dottedPath) const;
    template <typename T>
    T* childAs(std::string_view name) const {
        return dynamic_cast<T*>(child(name));
    }
    template <typename T>
    T* findAs(std::string_view dottedPath) const {
        return dynamic_cast<T*>(find(dottedPath));
    }

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    // With buttonMode on, the hand cursor shows over this object (while useHandCursor holds).
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    // Content outside this rectangle (local coordinates) is neither drawn nor hit.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> r);

    // Follow the pointer, optionally kept inside bounds (in the parent's coordinates).
    void startDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
    void stopDrag();

    Rect localBounds() const override { return boundsIn(Matrix{}); }
    Rect boundsIn(const Matrix& toSpace, bool withHidden = false) const override;
    Container* asContainer() override { return this; }

protected:
    // Places a timeline child among the children by its depth in the timeline. It joins the
    // stage (and hears of it) only by joinStage, once its frame 1 is built, as a clip made by
    // code does when it is added.
    void insertTimelineChild(DisplayObjectPtr child, int slot);
    void joinStage(const DisplayObjectPtr& child);
    // Bumped each time code adds a child, so a timeline knows when to look for one it lost.
    std::uint64_t codeAdditions() const { return codeAdditions_; }
    // Makes a child that code took away and put back the timeline child of slot again.
    static void adoptTimelineChild(DisplayObject& child, int slot) { child.timelineSlot_ = slot; }

private:
    void attach(const DisplayObjectPtr& child, int index, bool join);

    std::vector<DisplayObjectPtr> children_;
    bool mouseChildren_ = true;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
    std::optional<Rect> clipRect_;
    std::uint64_t codeAdditions_ = 0;
};

using ContainerPtr = std::shared_ptr<Container>;

}  // namespace engine
