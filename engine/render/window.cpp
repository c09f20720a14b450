/*
 * Opens an SDL window drawn in software, turns SDL events into calls on a sink, and sends only the
 * painted boxes to the display. Opening starts the painter's loading first, then video, window and
 * surface, and a Window exists only once all of these have succeeded. Drawing is driven by two
 * things: a must-draw flag set by events and setters, and the display tree's change count compared
 * with the one last drawn. Pointer positions are turned into stage coordinates before the sink
 * sees them.
 */
#include "engine/render/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/trace.h"
#include "engine/display/display_object.h"
#include "engine/render/sdl_stage_painter.h"
#include "engine/render/surface_canvas.h"

namespace engine {

// Create one only after SDL_InitSubSystem has succeeded, because the destructor undoes exactly one
// such start.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SurfacePtr back;  // only when the window's pixels are not in the canvas's layout
    std::unique_ptr<StagePainter> painter;
    SDL_Cursor* arrow = nullptr;
    SDL_Cursor* hand = nullptr;
    bool handShown = false;
    // Starts true so the first drawing happens even if the change count still equals drawnChange.
    bool mustDraw = true;
    std::uint64_t drawnChange = 0;
    // Means something only while fingerDown is true.
    SDL_FingerID finger = 0;
    bool fingerDown = false;
    // Whether the video driver can sleep until an event comes; SDL polls every millisecond
    // for those that cannot (offscreen, dummy), where no event but our own can come anyway.
    bool driverWaits = true;

    // The cursors and the window must go before the video subsystem that made them. The null
    // checks let a half-built Impl, left by a failed open, be destroyed too.
    ~Impl() {
        painter.reset();
        if (hand) SDL_FreeCursor(hand);
        if (arrow) SDL_FreeCursor(arrow);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Where the painter draws: the window's own pixels, or the back buffer in front of them.
    SDL_Surface* target() {
        // Asked for afresh each time, because SDL invalidates the old surface when the window is
        // resized.
        SDL_Surface* shown = SDL_GetWindowSurface(window);
        if (!shown || canvasCanDrawOn(shown)) return shown;
        // Rebuilt only when the size differs. A new buffer starts blank and needs a full drawing,
        // which the size-changed event asks for through mustDraw.
        if (!back || back->w != shown->w || back->h != shown->h) {
            back.reset(SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32,
                                                      SDL_PIXELFORMAT_ARGB8888));
        }
        return back.get();
    }
    // Mouse events count in window units, which on a high-DPI display are not surface pixels,
    // hence SDL_GetWindowSize. In a 1280x768 window (1200, 700) becomes (750, 437.5) on the
    // 800x480 stage.
    Point toStage(double x, double y) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        return StageStretch{static_cast<double>(w), static_cast<double>(h)}.toStage({x, y});
    }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::open(const WindowOptions& options, RenderSettings settings,
                                     std::string& error, Stage* warmUpWith) {
    // Pictures are read on worker threads while the platform opens the window.
    auto painter = std::make_unique<StagePainter>(std::move(settings));
    // The real surface size is not known before the window exists, so loading starts with the size
    // asked for and is corrected further down if that was wrong.
    if (warmUpWith) painter->startLoading(*warmUpWith, options.width, options.height);
    // The window's pixels are drawn in software and sent to the display box by box: on this
    // machine far cheaper than a GL context (llvmpipe redraws everything, and maps ~100 MB).
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return nullptr;
    }
    // From here on an early return needs no cleanup of its own: destroying impl closes what was
    // opened and stops video.
    auto impl = std::make_unique<Impl>();
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!impl->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // Fetched once here so that a window without a surface fails now, with a reason, and not at
    // the first drawing.
    if (!SDL_GetWindowSurface(impl->window)) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    impl->painter = std::move(painter);
    const char* driver = SDL_GetCurrentVideoDriver();
    // An unknown driver name counts as one that can wait; for the three named here pollEvents
    // sleeps instead.
    impl->driverWaits =
        !driver || (SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0 &&
                    SDL_strcmp(driver, "evdev") != 0);
    if (warmUpWith) {
        // A display that gives more pixels than asked for (high DPI) needs them afresh.
        const SDL_Surface* target = impl->target();
        if (target && (target->w != options.width || target->h != options.height))
            impl->painter->startLoading(*warmUpWith, target->w, target->h);
        impl->painter->finishLoading(*warmUpWith);
    }
    // Either cursor may be null if the platform has none; setHandCursor then leaves the pointer as
    // it is.
    impl->arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    impl->hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

void Window::pollEvents(WindowEvents& sink, int waitMs) {
    SDL_Event e;
    if (waitMs > 0 && impl_->driverWaits) {
        // The wait takes the first event off the queue, so it is handled here before the loop
        // below drains the others. A timeout means there is nothing to drain.
        if (!SDL_WaitEventTimeout(&e, waitMs)) return;
        handle(&e, sink);
    } else if (waitMs > 0) {
        SDL_Delay(static_cast<Uint32>(waitMs));
    }
    while (SDL_PollEvent(&e)) handle(&e, sink);
}

void Window::handle(const void* sdlEvent, WindowEvents& sink) {
    // The header passes a void pointer to stay free of SDL types; the cast holds only because
    // pollEvents hands over an SDL_Event.
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    Impl& w = *impl_;
    switch (e.type) {
        case SDL_QUIT:
            sink.closeRequested();
            break;
        case SDL_MOUSEMOTION:
            // Touches arrive again as mouse events; the finger events below handle them.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            sink.playerActive();
            sink.pointerMoved(w.toStage(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Other buttons leave before playerActive, so they do not restart the idle clock.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            sink.playerActive();
            const Point p = w.toStage(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                sink.pointerPressed(p);
            else
                sink.pointerReleased(p);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // One pointer, as with a mouse: the first finger down is followed, others ignored.
            if (e.type == SDL_FINGERDOWN && !w.fingerDown) {
                w.fingerDown = true;
                w.finger = e.tfinger.fingerId;
            }
            // Also drops a motion or lift that comes while no finger is followed. A second finger
            // stays ignored until the first is lifted.
            if (!w.fingerDown || e.tfinger.fingerId != w.finger) break;
            sink.playerActive();
            // SDL gives touches as fractions of the window, so no window size is needed here.
            const Point p = StageStretch::fractionToStage(e.tfinger.x, e.tfinger.y);
            if (e.type == SDL_FINGERDOWN) {
                // A finger does not hover before it lands, so the sink first learns where the
                // pointer is and then that it is pressed.
                sink.pointerMoved(p);
                sink.pointerPressed(p);
            } else if (e.type == SDL_FINGERMOTION) {
                sink.pointerMoved(p);
            } else {
                w.fingerDown = false;
                sink.pointerReleased(p);
                sink.pointerLeft();  // a lifted finger hovers over nothing
            }
            break;
        }
        case SDL_KEYDOWN:
            sink.playerActive();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            sink.wentToBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            sink.cameToForeground();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_LEAVE:
                    sink.pointerLeft();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    sink.wentToBackground();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    sink.cameToForeground();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    sink.closeRequested();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    sink.cameToForeground();
                    // The window's pixels may be stale although the stage did not change, so the
                    // change count alone would skip the drawing.
                    w.mustDraw = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    w.mustDraw = true;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

bool Window::drawIfChanged(Stage& stage) {
    Impl& w = *impl_;
    // Read before painting: a change made during the drawing leaves the count ahead of
    // drawnChange, and the next call draws again.
    const std::uint64_t change = DisplayObject::changeCount();
    if (!w.mustDraw && change == w.drawnChange) return false;
    SDL_Surface* target = w.target();
    if (!target) {
        // mustDraw and drawnChange stay as they were, so the next call tries again.
        trace(std::string("window: no surface to draw on: ") + SDL_GetError());
        return false;
    }
    const std::vector<SDL_Rect>& boxes = w.painter->draw(stage, target, w.mustDraw);
    if (!boxes.empty()) {
        if (target == w.back.get()) {
            SDL_Surface* shown = SDL_GetWindowSurface(w.window);
            // Each box is a copy because SDL_BlitSurface writes the clipped rectangle back into
            // its last argument, and the list is still needed for the update below.
            for (SDL_Rect box : boxes) SDL_BlitSurface(target, &box, shown, &box);
        }
        SDL_UpdateWindowSurfaceRects(w.window, boxes.data(), static_cast<int>(boxes.size()));
    }
    w.mustDraw = false;
    w.drawnChange = change;
    ++drawn_;
    return true;
}

void Window::warmUp(Stage& stage) {
    if (SDL_Surface* target = impl_->target()) impl_->painter->prepare(stage, target->w, target->h);
    // Nothing of this reached the window, so the first real drawing must be a full one.
    impl_->mustDraw = true;
}

std::string Window::libraryVersions() {
    SDL_version sdl;
    SDL_GetVersion(&sdl);
    // The linked versions are those of the libraries actually running, which can differ from the
    // headers compiled against.
    const SDL_version* ttf = TTF_Linked_Version();
    const SDL_version* img = IMG_Linked_Version();
    const auto text = [](const SDL_version& v) {
        return std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
               std::to_string(v.patch);
    };
    return "SDL " + text(sdl) + ", SDL_image " + text(*img) + ", SDL_ttf " + text(*ttf);
}

void Window::setHandCursor(bool hand) {
    if (hand == impl_->handShown) return;
    impl_->handShown = hand;
    SDL_Cursor* c = hand ? impl_->hand : impl_->arrow;
    if (c) SDL_SetCursor(c);
}

void Window::setLanguage(const std::string& language) {
    impl_->painter->setLanguage(language);
    // The language is held by the painter, not the display tree, so the change count need not move
    // and the flag has to force the drawing.
    impl_->mustDraw = true;
}

StageStretch Window::stretch() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(impl_->window, &w, &h);
    return {static_cast<double>(w), static_cast<double>(h)};
}

Window::PaintFigures Window::paintFigures() const {
    const StagePainter::Counts c = impl_->painter->counts();
    return {c.paintUs, c.cacheBytes};
}

std::string Window::rendererName() const {
    return "software, window surface";
}

}  // namespace engine
