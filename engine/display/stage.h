// Stage: the root of the display tree, 800 x 480 design units. It keeps the pointer's position,
// the object being dragged and the tick count, and runs the display part of each tick.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/handle.h"
#include "engine/display/container.h"

namespace engine {

// Always made with Stage::create(): input and timers take weak handles to it.
class Stage : public Container {
public:
    static constexpr double kWidth = 800;
    static constexpr double kHeight = 480;

    Stage();
    ~Stage() override;

    static std::shared_ptr<Stage> create() { return std::make_shared<Stage>(); }

    double width() const { return kWidth; }
    double height() const { return kHeight; }
    Rect localBounds() const override { return {0, 0, kWidth, kHeight}; }

    // The pointer, in stage coordinates, as last reported by the input layer.
    Point pointer() const { return pointer_; }
    void setPointer(Point p) { pointer_ = p; }

    // Dragging (one object at a time, as with a single pointer).
    void beginDrag(Container* target, bool lockCenter, std::optional<Rect> bounds);
    void endDrag(Container* target);
    Container* dragTarget() const;
    // Moves the dragged object after the pointer; called by the input layer on every move.
    void updateDrag();

    // Ticks begun so far, counted for the whole process: clips use it to tell a jump made during
    // the running tick, also one made while the clip was off the stage.
    static std::uint64_t tickNumber() { return ticks_; }
    void beginTick() { ++ticks_; }
    // The display part of a tick: every-frame notices, then playheads and frame scripts.
    void runFrame();

private:
    Point pointer_;
    Handle<DisplayObject> drag_;
    Point dragOffset_;
    std::optional<Rect> dragBounds_;
    static inline std::uint64_t ticks_ = 0;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace engine
