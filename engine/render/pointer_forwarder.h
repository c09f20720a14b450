// Hands the window's pointer to the stage's input dispatch and keeps the hand cursor in step
// with what lies under the pointer. Programs derive from it to hear the other notices.
#pragma once

#include "engine/input/pointer_input.h"
#include "engine/render/window.h"

namespace engine {

class PointerForwarder : public WindowEvents {
public:
    PointerForwarder(Window& window, PointerInput& input) : window_(window), input_(input) {}

    void pointerMoved(Point p) override {
        input_.move(p);
        window_.setHandCursor(input_.handCursorAt(p));
    }
    void pointerPressed(Point p) override { input_.press(p); }
    void pointerReleased(Point p) override {
        input_.release(p);
        window_.setHandCursor(input_.handCursorAt(p));
    }
    void pointerLeft() override {
        input_.leave();
        window_.setHandCursor(false);
    }
    void closeRequested() override { closed_ = true; }
    bool closed() const { return closed_; }

private:
    Window& window_;
    PointerInput& input_;
    bool closed_ = false;
};

}  // namespace engine
