// The notices a display object can listen for, and the event record handed to listeners.
#pragma once

#include <string_view>

#include "engine/core/geometry.h"

namespace engine {

class DisplayObject;

namespace events {
inline constexpr std::string_view kClick = "click";
inline constexpr std::string_view kMouseDown = "mouseDown";
inline constexpr std::string_view kMouseUp = "mouseUp";
inline constexpr std::string_view kMouseOver = "mouseOver";
inline constexpr std::string_view kMouseOut = "mouseOut";
inline constexpr std::string_view kMouseMove = "mouseMove";
// Sent to the stage when the pointer leaves it (the window).
inline constexpr std::string_view kMouseLeave = "mouseLeave";
// Sent every tick to each object on the stage, before playheads advance.
inline constexpr std::string_view kEnterFrame = "enterFrame";
// Sent to an object and each of its descendants as they join or leave the stage.
inline constexpr std::string_view kAddedToStage = "addedToStage";
inline constexpr std::string_view kRemovedFromStage = "removedFromStage";
}  // namespace events

struct Event {
    explicit Event(std::string_view t, DisplayObject* from = nullptr, Point at = {})
        : type(t), target(from), stagePoint(at) {}

    std::string_view type;
    DisplayObject* target = nullptr;         // where the event started
    DisplayObject* currentTarget = nullptr;  // whose listener is running
    Point stagePoint;                        // the pointer, in stage coordinates
    bool propagationStopped = false;

    void stopPropagation() { propagationStopped = true; }
};

}  // namespace engine
