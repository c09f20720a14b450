// The game's window: opens it, draws the stage stretched over it when something changed, and
// turns the platform's events into plain notices (pointer in stage coordinates, focus, close).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/display/stage.h"
#include "engine/render/render_settings.h"
#include "engine/render/stretch.h"

namespace engine {

struct WindowOptions {
    std::string title;
    int width = static_cast<int>(Stage::kWidth);
    int height = static_cast<int>(Stage::kHeight);
    bool resizable = true;
    bool vsync = true;  // not used: the window's surface shows each drawing at once
};

// What the window reports; positions are already in stage coordinates.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void pointerMoved(Point /*stage*/) {}
    virtual void pointerPressed(Point /*stage*/) {}
    virtual void pointerReleased(Point /*stage*/) {}
    virtual void pointerLeft() {}
    // Any input from the player (pointer, touch, keys): the idle clock starts again.
    virtual void playerActive() {}
    // Focus lost or minimised (both may come for one change: the listener keeps the state).
    virtual void wentToBackground() {}
    // Focus gained or restored: the window is in front again.
    virtual void cameToForeground() {}
    virtual void closeRequested() {}
};

class Window {
public:
    // Null with the reason in error when no window can be opened. The pictures and text of
    // `warmUpWith`, when given, are loaded while the window opens (see warmUp).
    static std::unique_ptr<Window> open(const WindowOptions& options, RenderSettings settings,
                                        std::string& error, Stage* warmUpWith = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands every pending event to the sink, first waiting up to waitMs for one to arrive.
    void pollEvents(WindowEvents& sink, int waitMs = 0);
    // Draws and presents only when the display tree changed or the window needs it (exposed,
    // resized); true when it drew.
    bool drawIfChanged(Stage& stage);
    // Draws once without presenting, so every picture and font is loaded before the first frame.
    void warmUp(Stage& stage);
    void setHandCursor(bool hand);
    void setLanguage(const std::string& language);

    StageStretch stretch() const;  // the window's size in the same units as pointer events
    std::string rendererName() const;
    // The versions of the drawing libraries in use, for reports.
    static std::string libraryVersions();
    std::uint64_t framesDrawn() const { return drawn_; }
    // For benchmarks: the painting time of the last drawing and the bytes of pixels held.
    struct PaintFigures {
        std::int64_t paintUs = 0;
        std::size_t cacheBytes = 0;
    };
    PaintFigures paintFigures() const;

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    void handle(const void* sdlEvent, WindowEvents& sink);

    std::unique_ptr<Impl> impl_;
    std::uint64_t drawn_ = 0;
};

}  // namespace engine
