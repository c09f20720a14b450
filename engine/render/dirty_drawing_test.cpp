// Drawing again only where the stage changed must leave exactly the pixels of a fresh drawing.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <new>

#include "engine/display/picture.h"
#include "engine/display/text_field.h"
#include "engine/render/draw_list.h"
#include "engine/render/sdl_stage_painter.h"

namespace engine {
namespace {

const std::filesystem::path kTestData = QE_RENDER_TESTDATA;

RenderSettings settings() {
    RenderSettings s;
    s.pictures = [](const PictureDef& def) { return kTestData / def.file; };
    return s;
}

// The width and height are the picture's size in stage units, whatever size the file itself has.
std::shared_ptr<PictureDef> pictureDef(std::string file, double w, double h) {
    auto def = std::make_shared<PictureDef>();
    def->name = def->file = std::move(file);
    def->width = w;
    def->height = h;
    return def;
}

// SDL clears the pixels of a new surface, so two blank targets start out equal. Four bytes a pixel
// is what samePixels counts on.
SurfacePtr blank(int w, int h) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

// Goes row by row because the pitch may be wider than the pixels, and padding must not count. Both
// surfaces must have the same size and 32-bit pixels; neither is checked. The alpha byte is
// compared too.
bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y) {
        if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                        static_cast<const Uint8*>(b.pixels) + y * b.pitch, a.w * 4) != 0)
            return false;
    }
    return true;
}

// A pixel lying in two boxes counts twice, so the sum is the drawn area only for boxes that do not
// overlap, as mergeBoxes leaves them.
long long area(const std::vector<SDL_Rect>& boxes) {
    long long sum = 0;
    for (const SDL_Rect& b : boxes) sum += static_cast<long long>(b.w) * b.h;
    return sum;
}

// A stage with something of every kind: background, plain and turned pictures, a scaled PNG,
// text, a translucent group and a clipped strip.
struct Scene {
    Stage stage;
    const std::shared_ptr<PictureDef> tile = pictureDef("tile.svg", 40, 40);
    // Borrowed pointers to objects held by the stage's tree. After the step that removes it, plain
    // must not be used until the next step sets it to a new picture.
    Picture* plain = nullptr;
    Picture* turned = nullptr;
    TextField* label = nullptr;
    Container* veil = nullptr;
    Container* strip = nullptr;

    Scene() {
        stage.addChild(std::make_shared<RectShape>(RectDef{800, 480, 0xf0f0e0, 1}));
        plain = add<Picture>(stage, tile, 100, 100);
        turned = add<Picture>(stage, tile, 300, 120);
        turned->setRotation(30);
        add<Picture>(stage, pictureDef("stripe.png", 64, 64), 500, 60)->setScale(1.5);
        TextDef text;
        text.text = "Find the hidden key";
        text.style.size = 24;
        text.width = 300;
        text.height = 40;
        label = add<TextField>(stage, text, 40, 400);
        auto group = std::make_shared<Container>();
        group->setPosition(600, 300);
        group->setAlpha(0.5);
        group->addChild(std::make_shared<RectShape>(RectDef{120, 80, 0x2040c0, 1}));
        veil = group.get();
        stage.addChild(group);
        auto clipped = std::make_shared<Container>();
        clipped->setPosition(100, 250);
        clipped->setClipRect(Rect{0, 0, 200, 50});
        // The pictures start at -20, 30, 80, 130 and 180 and are 40 wide, so the mask from 0 to
        // 200 cuts the first on its left and the last on its right.
        for (int i = 0; i < 5; ++i) add<Picture>(*clipped, tile, i * 50.0 - 20, 0);
        strip = clipped.get();
        stage.addChild(clipped);
    }

    // The returned pointer stays good only while the parent keeps the child, since the local
    // shared_ptr ends here.
    template <typename T, typename Def>
    T* add(Container& parent, const Def& def, double x, double y) {
        auto child = std::make_shared<T>(def);
        child->setPosition(x, y);
        parent.addChild(child);
        return child.get();
    }
};

// One step of the test below. Steps add up on a single scene, so each starts from what the earlier
// ones left, and moving a row changes what the later rows test.
struct Change {
    const char* what;
    std::function<void(Scene&)> apply;
    double mostOfScreen;  // the largest share of the screen it may draw again
};

TEST(IncrementalDrawing, LeavesThePixelsOfAFreshDrawingAfterEveryChange) {
    // The screen has 1280 * 768 pixels, so a share of 0.05 is 49152 pixels, or 48 of the 32-pixel
    // tiles that mergeBoxes works in. A share of 0 allows no box at all. The row where the picture
    // stands still after turning relies on sameLook: a turned picture drawn directly and one
    // copied from its raster count as the same look.
    const Change changes[] = {
        {"nothing", [](Scene&) {}, 0},
        {"a whole-pixel move", [](Scene& s) { s.plain->setX(s.plain->x() + 3); }, 0.05},
        {"a move by a fraction", [](Scene& s) { s.plain->setY(s.plain->y() + 0.4); }, 0.05},
        {"a turned picture moves", [](Scene& s) { s.turned->setX(s.turned->x() + 7.3); }, 0.05},
        {"it turns", [](Scene& s) { s.turned->setRotation(41); }, 0.05},
        {"it turns on", [](Scene& s) { s.turned->setRotation(52); }, 0.05},
        {"it stands still", [](Scene&) {}, 0},
        {"hidden", [](Scene& s) { s.plain->setVisible(false); }, 0.05},
        {"shown again", [](Scene& s) { s.plain->setVisible(true); }, 0.05},
        {"fainter", [](Scene& s) { s.veil->setAlpha(0.2); }, 0.05},
        {"new text", [](Scene& s) { s.label->setText("The door is locked."); }, 0.05},
        {"removed", [](Scene& s) { s.stage.removeChild(s.plain); }, 0.05},
        {"added on top", [](Scene& s) { s.plain = s.add<Picture>(s.stage, s.tile, 320, 130); },
         0.05},
        {"brought below", [](Scene& s) { s.stage.setChildIndex(s.plain, 1); }, 0.05},
        {"a narrower mask",
         [](Scene& s) {
             // No picture moves here, but those at 130 and 180 now lie outside the mask and their
             // old pixels must go. sameLook compares clips as well as boxes, so a change of mask
             // counts as a change.
             s.strip->setClipRect(Rect{0, 0, 120, 50});
         },
         0.05},
        {"the strip slides", [](Scene& s) { s.strip->setX(130); }, 0.05},
        {"scaled", [](Scene& s) { s.turned->setScale(1.7); }, 0.1},
        {"everything moves", [](Scene& s) { s.stage.childAt(0)->setX(-5); }, 1},
    };
    Scene scene;
    // This painter and its surface live through all the steps. Only the first drawing is whole;
    // after it, a pixel that a step wrongly leaves alone stays on the surface and shows up in the
    // comparison.
    StagePainter kept(settings());
    const SurfacePtr shown = blank(1280, 768);
    kept.draw(scene.stage, shown.get(), true);
    for (const Change& change : changes) {
        change.apply(scene);
        const auto& boxes = kept.draw(scene.stage, shown.get(), false);
        EXPECT_LE(area(boxes), change.mostOfScreen * 1280 * 768) << change.what;
        // Painted whole on one thread: the same pixels as boxes painted side by side.
        RenderSettings alone = settings();
        alone.paintThreads = 1;
        StagePainter fresh(alone);
        const SurfacePtr whole = blank(1280, 768);
        fresh.draw(scene.stage, whole.get(), true);
        // The loop goes on after a failure, and a wrong pixel may stay on the kept surface through
        // later steps, so the first step reported is the one to look into.
        EXPECT_TRUE(samePixels(*shown, *whole)) << "after " << change.what;
    }
}

// The stage does not change between the two drawings, so comparing draw lists alone would find
// nothing to do and leave the second surface blank. The painter has to notice that the target is
// another one.
TEST(IncrementalDrawing, ANewTargetIsDrawnWhole) {
    Scene scene;
    StagePainter painter(settings());
    const SurfacePtr first = blank(800, 480), second = blank(800, 480);
    painter.draw(scene.stage, first.get(), true);
    const auto& boxes = painter.draw(scene.stage, second.get(), false);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(area(boxes), 800 * 480);
    EXPECT_TRUE(samePixels(*first, *second));
}

// A level's pictures go with it, and the next level's definition of the same file name may be
// made at the very address of the old one: it must show its own file, not the old picture.
TEST(PictureCache, ADefinitionAtTheAddressOfAFreedOneShowsItsOwnFile) {
    std::filesystem::path file = kTestData / "stripe.png";
    RenderSettings s;
    // The lambda holds file by reference, so assigning to file later sends the same definition
    // name to another picture on disk.
    s.pictures = [&file](const PictureDef&) { return file; };
    // Storage for one definition at a time, which puts the second at the address of the first. The
    // deleter runs only the destructor, as the memory is on the stack. The earlier definition must
    // be gone before makeDef is called again, and the buffer must outlive all holders, so it is
    // declared before the stage and the painters.
    alignas(PictureDef) unsigned char place[sizeof(PictureDef)];
    const auto makeDef = [&place] {
        auto* def = new (place) PictureDef();
        def->name = def->file = "pictures/room.png";
        def->width = def->height = 64;
        return std::shared_ptr<const PictureDef>(def,
                                                 [](const PictureDef* d) { d->~PictureDef(); });
    };
    Stage stage;
    StagePainter kept(s);
    const SurfacePtr shown = blank(800, 480);
    stage.addChild(std::make_shared<Picture>(makeDef()));
    kept.draw(stage, shown.get(), true);
    stage.removeChildren();  // the level has gone, and its definition with it

    file = kTestData / "alpha.png";  // the next level's picture of that name
    stage.addChild(std::make_shared<Picture>(makeDef()));
    // Drawn whole, so the comparison depends on which picture the cache hands out and not on which
    // boxes were found to have changed.
    kept.draw(stage, shown.get(), true);
    StagePainter fresh(s);
    const SurfacePtr whole = blank(800, 480);
    fresh.draw(stage, whole.get(), true);
    EXPECT_TRUE(samePixels(*shown, *whole));
    stage.removeChildren();
}

// Past its budget the cache lets go of what was drawn least recently; shown again, a picture is
// read again with the same pixels, and what one frame shows always stays.
TEST(PictureCache, APictureLetGoIsReadAgainWithTheSamePixels) {
    RenderSettings tight = settings();
    // With a budget of one byte no picture fits, so whatever the current frame does not show is
    // let go.
    tight.pictureCacheBytes = 1;
    Stage stage;
    const auto tile = std::make_shared<Picture>(pictureDef("tile.svg", 200, 200));
    const auto stripe = std::make_shared<Picture>(pictureDef("stripe.png", 300, 300));
    tile->setPosition(50, 50);
    stripe->setPosition(400, 100);
    stage.addChild(tile);
    stage.addChild(stripe);
    StagePainter painter(tight);
    const SurfacePtr shown = blank(1280, 768);
    painter.draw(stage, shown.get(), true);
    EXPECT_EQ(painter.counts().pictures, 2u) << "both are on the screen";

    stripe->setVisible(false);
    painter.draw(stage, shown.get(), false);
    EXPECT_EQ(painter.counts().pictures, 1u) << "the hidden one is let go";
    // The two change places: this frame lets the tile go and reads the stripe again. Without a
    // drawing in between, the tile would never have left the cache and showing it would test
    // nothing.
    tile->setVisible(false);
    stripe->setVisible(true);
    painter.draw(stage, shown.get(), false);
    tile->setVisible(true);
    painter.draw(stage, shown.get(), false);
    EXPECT_EQ(painter.counts().pictures, 2u);

    StagePainter fresh(settings());
    const SurfacePtr whole = blank(1280, 768);
    fresh.draw(stage, whole.get(), true);
    EXPECT_TRUE(samePixels(*shown, *whole));
}

// Under a budget too small for rasters, turned pictures are drawn directly, with the same pixels.
TEST(PictureCache, TurnedPicturesWithoutRoomForRastersLookTheSame) {
    RenderSettings tight = settings();
    tight.pictureCacheBytes = 1;
    Scene scene;
    StagePainter painter(tight);
    const SurfacePtr shown = blank(1280, 768);
    painter.draw(scene.stage, shown.get(), true);
    // The stage is 800 units wide and the target 1280 pixels, a scale of 1.6, so 7 units are 11.2
    // pixels: not a whole-pixel move.
    scene.turned->setX(scene.turned->x() + 7);
    painter.draw(scene.stage, shown.get(), false);
    StagePainter fresh(settings());
    const SurfacePtr whole = blank(1280, 768);
    fresh.draw(scene.stage, whole.get(), true);
    EXPECT_TRUE(samePixels(*shown, *whole));
}

// A PNG shown far larger than its own pixels is stretched from them each time it is drawn, and
// must show what one stretch by the platform made and kept would.
TEST(PictureCache, AFarEnlargedPictureShowsThePlatformsOwnStretch) {
    Stage stage;
    stage.addChild(std::make_shared<RectShape>(RectDef{800, 480, 0x336699, 1}));
    auto picture = std::make_shared<Picture>(pictureDef("stripe.png", 300, 300));
    picture->setPosition(100, 50);
    stage.addChild(picture);
    StagePainter painter(settings());
    const SurfacePtr shown = blank(1280, 768);
    painter.draw(stage, shown.get(), true);

    SurfacePtr own(IMG_Load((kTestData / "stripe.png").string().c_str()));
    ASSERT_TRUE(own);
    // The converted copy is made before reset frees the loaded surface. SDL_SoftStretch needs both
    // surfaces in one format, hence the conversion.
    own.reset(SDL_ConvertSurfaceFormat(own.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // 300 stage units at the scale of 1.6 are 480 pixels.
    const SurfacePtr once = blank(480, 480);
    ASSERT_EQ(SDL_SoftStretch(own.get(), nullptr, once.get(), nullptr), 0);
    int differing = 0;
    for (int y = 0; y < 480; ++y) {
        const auto* want = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(once->pixels) +
                                                           y * once->pitch);
        // The picture's corner at (100, 50) lands on pixel (160, 80), so row y of the stretch is
        // compared with row 80 + y of the screen, from column 160 on.
        const auto* got = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shown->pixels) +
                                                          (80 + y) * shown->pitch) +
                          160;
        for (int x = 0; x < 480; ++x) {
            // Where the stretched pixel is not fully opaque the background colour is expected.
            // This holds only while the PNG's pixels are either opaque or fully transparent, as no
            // blending is worked out here.
            const Uint32 expected = (want[x] >> 24) == 0xff ? want[x] : 0xff336699u;
            // The top byte is left out, so only colours are compared. Differences are counted and
            // reported once, not for each of 230400 pixels.
            if ((got[x] & 0xffffffu) != (expected & 0xffffffu)) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

// The expected areas are whole 32-pixel tiles. The overlapping boxes touch four tiles each and
// share one, which makes seven tiles or 7168 pixels. The box of 1280 by 600 touches 19 of 24 rows,
// about 79 percent of the screen and over the 70 percent limit, so the whole screen is expected.
TEST(MergeBoxes, OverlappingBoxesAreDrawnOnceAndMostOfTheScreenIsDrawnWhole) {
    const SDL_Rect screen{0, 0, 1280, 768};
    struct Case {
        const char* what;
        std::vector<SDL_Rect> boxes;
        long long area;
    } cases[] = {
        {"none", {}, 0},
        {"one, grown to whole tiles", {{40, 40, 10, 10}}, 32 * 32},
        {"the same box twice", {{64, 64, 64, 64}, {64, 64, 64, 64}}, 64 * 64},
        {"overlapping", {{0, 0, 64, 64}, {32, 32, 64, 64}}, 64 * 64 + 2 * 32 * 32 + 32 * 32},
        {"partly off screen", {{1270, 760, 100, 100}}, 32 * 32},
        {"most of the screen", {{0, 0, 1280, 600}}, 1280 * 768},
    };
    // Not const, because mergeBoxes replaces each list in place.
    for (Case& c : cases) {
        mergeBoxes(c.boxes, screen);
        EXPECT_EQ(area(c.boxes), c.area) << c.what;
        // The area alone could come out right with one overlap and one gap, so each pair is
        // checked as well.
        for (std::size_t i = 0; i < c.boxes.size(); ++i)
            for (std::size_t j = i + 1; j < c.boxes.size(); ++j)
                EXPECT_FALSE(SDL_HasIntersection(&c.boxes[i], &c.boxes[j])) << c.what;
    }
}

}  // namespace
}  // namespace engine
