/*
 * Draws the stage once into an off-screen ARGB surface, saves that as a PNG, and can wrap the
 * whole job in a callable with its settings bound in. A size, surface or save that fails puts its
 * reason in error and returns false.
 */
#include "engine/render/snapshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/render/sdl_stage_painter.h"

namespace engine {

bool writeSnapshot(Stage& stage, const std::string& file, const RenderSettings& settings,
                   std::string& error, SnapshotSize size) {
    if (size.width <= 0 || size.height <= 0) {
        error = "snapshot size must be positive";
        return false;
    }
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        error = std::string("cannot make a surface: ") + SDL_GetError();
        return false;
    }
    {
        // The painter lives only inside this block, so it is gone before the surface is read for
        // the PNG.
        StagePainter painter(settings);
        painter.draw(stage, surface.get(), true);
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        error = "cannot write " + file + ": " + IMG_GetError();
        return false;
    }
    return true;
}

std::function<bool(Stage&, const std::string&, std::string&)> makeSnapshotter(
    RenderSettings settings, SnapshotSize size) {
    // Settings and size are held by value, so the callable does not depend on the caller's copies.
    return [settings = std::move(settings), size](Stage& stage, const std::string& file,
                                                  std::string& error) {
        return writeSnapshot(stage, file, settings, error, size);
    };
}

}  // namespace engine
