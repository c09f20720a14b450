// PointerInput: turns pointer positions in stage coordinates into the display tree's events.
// The target is the innermost visible container under the pointer whose own input switch is
// on (one whose switch is off is transparent: what lies below it gets the press); an ancestor
// whose children take no input is itself the target; nothing hit: the stage.
#pragma once

#include "engine/core/handle.h"
#include "engine/display/stage.h"

namespace engine {

class PointerInput {
public:
    explicit PointerInput(Stage& stage) : stage_(stage) {}

    // The object a press at p would reach (the stage when nothing else is hit).
    DisplayObject* targetAt(Point p) const;
    // Whether the hand cursor shows at p: the target or an ancestor is in button mode.
    bool handCursorAt(Point p) const;

    void move(Point p);
    void press(Point p);
    void release(Point p);
    // The pointer left the stage (the window): the stage's leave notice, and out on the hovered.
    void leave();

    DisplayObject* hovered() const;

private:
    void send(DisplayObject* target, std::string_view type, Point p);
    void updateHover(Point p);

    Stage& stage_;
    Handle<DisplayObject> pressed_;
    Handle<DisplayObject> hovered_;
};

}  // namespace engine
