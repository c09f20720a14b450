// Internal to engine/render (uses SDL): draws a stage onto a surface in software, again only
// where it changed. Pictures are kept at display size, text once per content.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/display/stage.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture_decode.h"
#include "engine/render/render_settings.h"
#include "engine/render/sdl_text.h"
#include "engine/render/stretch.h"
#include "engine/render/worker_threads.h"

namespace engine {

class Picture;
class RectShape;
class TextField;

class StagePainter {
public:
    explicit StagePainter(RenderSettings settings);
    StagePainter(const StagePainter&) = delete;
    StagePainter& operator=(const StagePainter&) = delete;

    void setLanguage(const std::string& language);
    // Loads every picture and text the stage shows at that output size, drawing nothing.
    void prepare(Stage& stage, int width, int height);
    // The same in two halves: pictures are read on worker threads from the start (the stage
    // must stay as it is) until the finish, so that the caller can do other work meanwhile.
    void startLoading(Stage& stage, int width, int height);
    void finishLoading(Stage& stage);
    // Brings the target (32-bit, see canvasCanDrawOn) up to date with the stage, stretched
    // over all of it, and returns the boxes drawn. Only what changed since the last call is
    // drawn, unless `whole` asks for everything (a new or exposed target).
    const std::vector<SDL_Rect>& draw(Stage& stage, SDL_Surface* target, bool whole);

    struct Counts {
        std::size_t pictures = 0, texts = 0;  // images held
        std::size_t cacheBytes = 0;           // pixels held for pictures, rasters and text
        std::int64_t paintUs = 0;             // painting in the last draw, all threads together
    };
    Counts counts() const;

private:
    struct Image {
        // ARGB8888 at display size, or a PNG's own pixels shown far larger (stretched each time).
        SurfacePtr surface;
        SurfacePtr original;  // a PNG's own pixels, when scaled once for the display
        int shownWidth = 0, shownHeight = 0;
        SDL_Surface* turnable() const { return original ? original.get() : surface.get(); }
        bool stretched() const {
            return surface && (surface->w != shownWidth || surface->h != shownHeight);
        }
        Rect local;  // where it stands in its object's coordinates
        bool opaque = false;
        std::uint64_t id = 0;
        std::uint64_t lastDraw = 0;
        std::size_t bytes() const;
    };
    // A turned picture (rotated, flipped, skewed or scaled) drawn once into an image of its
    // own, then only copied for as long as its place alone changes.
    struct Raster {
        SurfacePtr surface;
        std::uint64_t lastDraw = 0;
    };
    struct RasterJob {
        SDL_Surface* image;
        Rect local;
        Matrix toRaster;
        bool edgeTexels;
        SDL_Surface* into;
        void run() const;
    };
    using RasterKey = std::tuple<std::uint64_t, double, double, double, double, bool>;
    struct PictureLookup {
        // Held only while its definition lives, as a freed one's address may come back.
        std::weak_ptr<const PictureDef> def;
        Image* image = nullptr;
    };

    void resize(int width, int height);
    void admitDecoded();
    void collect(DisplayObject& o, const Matrix& parent, double alpha, const SDL_Rect& clip);
    void place(const DisplayObject& o, const Image* image, const Matrix& m, const Rect& local,
               Uint32 rgb, double alpha, const SDL_Rect& clip);
    void pictureKey(const PictureDef& def, std::string& path, std::string& key) const;
    Image* picture(const std::shared_ptr<const PictureDef>& def);
    Image* loadPicture(const PictureDef& def, const std::string& key, const std::string& path);
    PictureJob pictureJob(const PictureDef& def, const std::string& path) const;
    Image* admit(const std::string& key, PictureJob& job);
    void loadTexts(const DisplayObject& o, const Matrix& parent, double alpha);
    void loadAll(const DisplayObject& o, std::vector<PictureJob>& jobs,
                 std::set<std::string>& keys);
    Image* text(const TextField& t, const Matrix& m);
    void placeTurned(DrawItem& item, const Image& image, SDL_Rect& box);
    Image* keep(std::unordered_map<std::string, Image>& into, const std::string& key,
                SurfacePtr surface, const Rect& local, bool opaque);
    bool coveredByOpaque(const SDL_Rect& box) const;
    void paint(SDL_Surface* target, const SDL_Rect& box) const;
    void paintBoxes(SDL_Surface* target);
    void dropUnused();
    void evictPictures();

    RenderSettings settings_;
    TextPainter text_;
    StageStretch stretch_{0, 0};
    std::uint64_t draws_ = 0;
    std::uint64_t nextImageId_ = 1;
    std::unordered_map<std::string, Image> pictures_;
    std::unordered_map<const PictureDef*, PictureLookup> pictureLookups_;
    std::unordered_map<std::string, Image> texts_;
    std::map<RasterKey, Raster> rasters_;
    std::vector<RasterJob> pendingRasters_;
    // The turn of each turned picture in the last and in this drawing: a raster is made only
    // for one that kept its turn, as one that spins would need a new raster every time.
    std::unordered_map<const DisplayObject*, RasterKey> turnsBefore_, turnsNow_;
    bool drawing_ = false;
    const DisplayObject* dragged_ = nullptr;  // the stage's drag target while collecting
    SDL_Rect screen_{0, 0, 0, 0};             // the whole output, for what is dragged
    std::set<std::string> reported_;          // pictures whose failure was already traced
    std::unique_ptr<PictureDecoder> decoder_;
    std::vector<DrawItem> shown_, next_;
    std::vector<SDL_Rect> boxes_;
    std::vector<SDL_Rect> bands_;  // boxes_ cut into rows that threads paint side by side
    const SDL_Surface* lastTarget_ = nullptr;
    std::size_t pictureBytes_ = 0;  // of pictures_
    std::size_t rasterBytes_ = 0;   // of rasters_
    std::int64_t paintUs_ = 0;
    WorkerPool pool_;
};

}  // namespace engine
