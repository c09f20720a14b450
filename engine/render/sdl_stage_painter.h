// Internal to engine/render (uses SDL): draws a stage onto an SDL renderer. Pictures are
// rasterised once per display size, text once per content; both are kept as textures.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/display/stage.h"
#include "engine/render/render_settings.h"
#include "engine/render/sdl_text.h"
#include "engine/render/stretch.h"

namespace engine {

class Picture;
class RectShape;
class TextField;

class StagePainter {
public:
    StagePainter(SDL_Renderer* renderer, RenderSettings settings);
    ~StagePainter();
    StagePainter(const StagePainter&) = delete;
    StagePainter& operator=(const StagePainter&) = delete;

    void setLanguage(const std::string& language);
    // Clears the output and draws the whole stage stretched over width x height pixels.
    void draw(Stage& stage, int width, int height);

    struct Counts {
        std::size_t pictures = 0, texts = 0;  // textures held
    };
    Counts counts() const { return {pictures_.size(), texts_.size()}; }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        Rect local;  // where the texture stands in its object's coordinates
        std::uint64_t lastDraw = 0;
    };

    void paint(DisplayObject& o, const Matrix& parent, double alpha, const SDL_Rect* clip);
    void paintPicture(const Picture& p, const Matrix& m, double alpha);
    void paintRect(const RectShape& r, const Matrix& m, double alpha);
    void paintText(const TextField& t, const Matrix& m, double alpha);
    void quad(SDL_Texture* texture, const Matrix& m, const Rect& local, SDL_Color color);
    SDL_Texture* upload(SDL_Surface* surface);
    Texture* picture(const PictureDef& def);
    void dropUnused();

    SDL_Renderer* renderer_;
    RenderSettings settings_;
    TextPainter text_;
    StageStretch stretch_;
    std::uint64_t draws_ = 0;
    std::unordered_map<std::string, Texture> pictures_;
    std::unordered_map<std::string, Texture> texts_;
    std::set<std::string> reported_;  // pictures whose failure was already traced
};

}  // namespace engine
