// Scenes drawn headless and compared with the committed reference pictures in testdata/.
// QE_UPDATE_REFERENCES=1 rewrites the references (look at them before committing).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/display/picture.h"
#include "engine/display/text_field.h"
#include "engine/render/snapshot.h"
#include "engine/storage/test_folder.h"

namespace engine {
namespace {

// Holds both the pictures the scenes draw and the reference pictures they are compared with.
const std::filesystem::path kTestData = QE_RENDER_TESTDATA;

// Owns one loaded image, converted to ARGB8888 so that at() can read four bytes per pixel whatever
// the file held. s is null when loading or converting failed, and at() does not check for that.
// Copying is deleted because the destructor frees s.
struct Surface {
    explicit Surface(const std::filesystem::path& file) : s(IMG_Load(file.string().c_str())) {
        if (s) {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            s = argb;
        }
    }
    ~Surface() { SDL_FreeSurface(s); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Rows are found by pitch, not by width * 4, since a surface may pad its rows. x and y must
    // lie inside the image.
    SDL_Color at(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        Uint32 p;
        SDL_memcpy(&p, row + x * 4, 4);
        SDL_Color c;
        SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    SDL_Surface* s;
};

std::shared_ptr<PictureDef> pictureDef(std::string file, double w, double h) {
    auto def = std::make_shared<PictureDef>();
    // The name is copied before file is moved from on the next line; the other way round it could
    // be empty.
    def->name = file;
    def->file = std::move(file);
    def->width = w;
    def->height = h;
    return def;
}

// fillAlpha belongs to the shape's definition and is separate from the alpha set on a display
// object; alphaScene uses both.
std::shared_ptr<RectShape> rect(double w, double h, std::uint32_t color, double fillAlpha = 1) {
    return std::make_shared<RectShape>(RectDef{w, h, color, fillAlpha});
}

// The dark colour matters to inkIn, which tells text from the white background by its low red
// value (0x10).
std::shared_ptr<TextField> text(std::string s, double size, double w, double h,
                                TextAlign align = TextAlign::Left, bool wrap = false) {
    TextDef def;
    def.text = std::move(s);
    def.style.size = size;
    def.style.color = 0x102030;
    def.style.align = align;
    def.style.wrap = wrap;
    def.width = w;
    def.height = h;
    return std::make_shared<TextField>(def);
}

// The returned pointer owns nothing: it serves to adjust the child further and is good only while
// something else, such as the tree, holds the child.
template <typename T>
T* place(Container& parent, std::shared_ptr<T> child, double x, double y) {
    child->setPosition(x, y);
    parent.addChild(child);
    return child.get();
}

std::shared_ptr<Container> group(double x, double y, double scale = 1, double rotation = 0) {
    auto c = std::make_shared<Container>();
    c->setPosition(x, y);
    c->setScale(scale);
    c->setRotation(rotation);
    return c;
}

// Must come first in a scene so that it lies beneath the rest. It covers the 800 x 480 units that
// the default output size shows one to one.
void whiteBackground(Stage& s) {
    place(s, rect(800, 480, 0xffffff), 0, 0);
}

void transformsScene(Stage& s) {
    whiteBackground(s);
    const auto tile = pictureDef("tile.svg", 40, 40);
    place(s, std::make_shared<Picture>(tile), 20, 20);
    auto big = place(s, std::make_shared<Picture>(tile), 100, 20);
    big->setScaleX(2);
    big->setScaleY(1.5);
    auto turned = place(s, std::make_shared<Picture>(tile), 260, 20);
    turned->setRotation(45);  // clockwise about its top-left corner
    // The transforms combine down the tree: the inner tile gets scale 1.5 * 0.5 = 0.75 and
    // rotation 30 + 60 = 90 degrees, so its 40 units are drawn 30 long.
    auto outer = group(400, 200, 1.5, 30);
    auto inner = group(60, 0, 0.5, 60);
    place(*inner, std::make_shared<Picture>(tile), 0, 0);
    place(*outer, std::make_shared<Picture>(tile), 0, 0);
    outer->addChild(inner);
    s.addChild(outer);
    // Mirrored about its own left edge, the tile covers x from 600 to 640, not 640 to 680.
    auto flipped = place(s, std::make_shared<Picture>(tile), 640, 140);
    flipped->setScaleX(-1);
    // The one PNG among these scenes: it goes through the pixel stretching in decodePicture,
    // whereas the SVG tiles are rasterised at their display size.
    place(s, std::make_shared<Picture>(pictureDef("stripe.png", 64, 64)), 20, 300);
    auto hidden = place(s, rect(50, 50, 0x000000), 700, 400);
    hidden->setVisible(false);
}

void alphaScene(Stage& s) {
    whiteBackground(s);
    // Both groups and their rectangles share the origin (100, 100). Red passes through two alphas
    // of 0.5 and blue through one, which AlphaMultipliesDownTheTree checks by number.
    auto half = group(100, 100);
    half->setAlpha(0.5);
    auto quarter = group(0, 0);
    quarter->setAlpha(0.5);
    place(*quarter, rect(200, 200, 0xff0000), 0, 0);
    half->addChild(quarter);
    place(*half, rect(100, 100, 0x0000ff), 250, 0);
    s.addChild(half);
    place(s, rect(100, 100, 0x00ff00, 0.5), 500, 100);
    place(s, std::make_shared<Picture>(pictureDef("tile.svg", 80, 80)), 620, 100)->setAlpha(0.3);
}

void maskScene(Stage& s) {
    whiteBackground(s);
    // A strip that shows only part of a row of tiles, as an inventory strip does.
    auto strip = group(100, 150);
    strip->setClipRect(Rect{0, 0, 300, 60});
    // Tiles start at -30, 40, 110 and so on inside a strip 300 wide. The first is cut by the left
    // edge, the one from 250 to 310 by the right edge, and those from 320 on lie wholly outside.
    for (int i = 0; i < 10; ++i)
        place(*strip, std::make_shared<Picture>(pictureDef("tile.svg", 60, 60)), i * 70.0 - 30, 0);
    s.addChild(strip);
    // At scale 2 the outer clip covers stage x 100 to 300 and y 300 to 380. The inner clip starts
    // at x 200 and reaches further right and down, so purple may show only in x 200 to 300, y 300
    // to 380.
    auto nested = group(100, 300, 2);
    nested->setClipRect(Rect{0, 0, 100, 40});
    auto innerClip = group(50, 0);
    innerClip->setClipRect(Rect{0, 0, 100, 100});
    place(*innerClip, rect(200, 200, 0x8040c0), -20, -20);
    nested->addChild(innerClip);
    s.addChild(nested);
}

void englishScene(Stage& s) {
    whiteBackground(s);
    place(s, text("Find the hidden key", 28, 400, 40), 20, 20);
    place(s, text("Centred line", 20, 300, 30, TextAlign::Center), 250, 80);
    place(s, text("Right", 20, 300, 30, TextAlign::Right), 250, 120);
    auto bold = place(s, text("Bold words", 24, 300, 30), 20, 160);
    // The style is read, changed and set back whole, so the size and colour given by text() are
    // kept.
    TextStyle style = bold->style();
    style.bold = true;
    bold->setStyle(style);
    place(s,
          text("A longer sentence that wraps inside its narrow box.", 18, 200, 100, TextAlign::Left,
               true),
          20, 220);
    place(s, text("Ελληνικά · Français · Türkçe · Tiếng Việt · Polski", 20, 700, 30), 20, 380);
}

// Right-to-left words are mixed with digits and, in the last line, with Latin text, so the picture
// also depends on the order in which runs of differing direction are laid out.
void arabicScene(Stage& s) {
    whiteBackground(s);
    place(s, text("الباب 29 مغلق", 32, 400, 50, TextAlign::Right), 350, 40);
    place(s, text("اهرب من الغرفة الغامضة", 28, 600, 50), 20, 140);
    place(s, text("Level 12: المستوى ١٢", 24, 600, 40), 20, 240);
}

void japaneseScene(Stage& s) {
    whiteBackground(s);
    place(s, text("謎の部屋から脱出せよ！", 32, 600, 50), 20, 40);
    // Text without spaces, so wrapping has to break between characters and still keep 。 off the
    // start of a line.
    place(s,
          text("引き出しを開けるには鍵が必要です。もう一度探してみましょう。", 22, 300, 120,
               TextAlign::Left, true),
          20, 140);
}

void koreanScene(Stage& s) {
    whiteBackground(s);
    place(s, text("비밀의 방에서 탈출하세요", 32, 600, 50), 20, 40);
    place(s, text("열쇠 3개", 26, 300, 40, TextAlign::Center), 250, 140);
}

void russianScene(Stage& s) {
    whiteBackground(s);
    place(s, text("Сбегите из загадочной комнаты", 30, 700, 50), 20, 40);
    place(s, text("Ящик заперт. Найдите ключ.", 22, 300, 100, TextAlign::Left, true), 20, 140);
}

// name serves as the reference's file name and as the test's name, so it must be unique and hold
// only letters, digits and underscores. width and height are the output size in pixels; the stage
// is stretched to it.
struct Scene {
    const char* name;
    std::function<void(Stage&)> build;
    int width = 800, height = 480;
};

// The resolver joins the paths without looking whether the file exists, so a missing picture fails
// when it is loaded, not when it is resolved. The language stays at its default, "english", for
// the Japanese and Korean scenes too.
RenderSettings testSettings() {
    RenderSettings settings;
    settings.pictures = [](const PictureDef& def) { return kTestData / def.file; };
    return settings;
}

// A pixel may differ a little anywhere (anti-aliasing); only a few may differ a lot.
void expectClose(const Surface& got, const Surface& want, const std::string& name) {
    // These checks come before the loops because at() reads through s unchecked and the loops run
    // over got's size for both images.
    ASSERT_TRUE(got.s && want.s) << name;
    ASSERT_EQ(got.s->w, want.s->w) << name;
    ASSERT_EQ(got.s->h, want.s->h) << name;
    int far = 0;
    for (int y = 0; y < got.s->h; ++y) {
        for (int x = 0; x < got.s->w; ++x) {
            const SDL_Color a = got.at(x, y), b = want.at(x, y);
            // The largest difference of the three colour channels counts; alpha is not compared.
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            if (d > 40) ++far;
        }
    }
    // One pixel in 500 may be far off: 768 of an 800 x 480 picture, 1966 of a 1280 x 768 one.
    EXPECT_LE(far, got.s->w * got.s->h / 500) << name << ": " << far << " pixels differ";
}

class ReferencePictures : public ::testing::TestWithParam<Scene> {};

TEST_P(ReferencePictures, MatchTheCommittedReference) {
    const Scene& scene = GetParam();
    Stage stage;
    scene.build(stage);
    const testing::TempFolder folder;
    const auto out = std::filesystem::path(folder.file(std::string(scene.name) + ".png"));
    const auto reference = kTestData / (std::string(scene.name) + ".png");
    std::string error;
    ASSERT_TRUE(
        writeSnapshot(stage, out.string(), testSettings(), error, {scene.width, scene.height}))
        << error;
    // Stands after the drawing and before the check that the reference exists, so a new scene can
    // create its first reference. A value starting with 1 turns it on, and the skip ends the test
    // without a comparison.
    if (const char* update = std::getenv("QE_UPDATE_REFERENCES"); update && *update == '1') {
        std::filesystem::copy_file(out, reference,
                                   std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "rewrote " << reference;
    }
    ASSERT_TRUE(std::filesystem::exists(reference)) << reference << " missing";
    expectClose(Surface(out), Surface(reference), scene.name);
}

// The transforms scene runs twice: 1280 x 768 is 1.6 times the stage each way, so the same tree is
// also checked at a scale that is not a whole number.
INSTANTIATE_TEST_SUITE_P(Scenes, ReferencePictures,
                         ::testing::Values(Scene{"transforms", transformsScene},
                                           Scene{"transforms_1280x768", transformsScene, 1280, 768},
                                           Scene{"alpha", alphaScene}, Scene{"mask", maskScene},
                                           Scene{"text_english", englishScene},
                                           Scene{"text_arabic", arabicScene},
                                           Scene{"text_japanese", japaneseScene},
                                           Scene{"text_korean", koreanScene},
                                           Scene{"text_russian", russianScene}),
                         [](const auto& param) { return std::string(param.param.name); });

// Draws a scene through a PNG file and loads it back. A failed snapshot is reported with EXPECT,
// as ASSERT cannot be used in a function that returns a value; the caller then gets a Surface
// whose s may be null.
Surface draw(const std::function<void(Stage&)>& build, SnapshotSize size = {}) {
    Stage stage;
    build(stage);
    // Tests run in parallel processes, and other builds' tests beside them: each its own folder.
    const testing::TempFolder folder;
    const auto out = std::filesystem::path(folder.file("drawn.png"));
    std::string error;
    EXPECT_TRUE(writeSnapshot(stage, out.string(), testSettings(), error, size)) << error;
    // The image is loaded into the result before folder is destroyed on return.
    return Surface(out);
}

struct Rgb {
    int r, g, b;
};

// The tolerance of 3 per channel absorbs rounding in blending and scaling.
void expectColor(const Surface& s, int x, int y, Rgb want) {
    const SDL_Color c = s.at(x, y);
    EXPECT_NEAR(c.r, want.r, 3) << x << "," << y;
    EXPECT_NEAR(c.g, want.g, 3) << x << "," << y;
    EXPECT_NEAR(c.b, want.b, 3) << x << "," << y;
}

TEST(Snapshot, AlphaMultipliesDownTheTree) {
    // Red covers a quarter, leaving 255 * 0.75 = 191 of green and blue; at one half, 127.5 rounds
    // to 128. Each point lies well inside its rectangle, away from the edges.
    const Surface s = draw(alphaScene);
    expectColor(s, 150, 150, {255, 191, 191});  // red at 0.5 * 0.5 over white
    expectColor(s, 400, 150, {128, 128, 255});  // blue at 0.5
    expectColor(s, 550, 150, {128, 255, 128});  // fill alpha 0.5
}

TEST(Snapshot, ClipRectsHideWhatLiesOutsideAndNest) {
    const Surface s = draw(maskScene);
    expectColor(s, 95, 170, {255, 255, 255});   // left of the strip: the tile there is clipped
    // Without the clip, the tile at 250 to 310 in the strip would cover stage x 350 to 410 and so
    // this point.
    expectColor(s, 405, 170, {255, 255, 255});  // right of the strip
    expectColor(s, 150, 320, {255, 255, 255});  // outside the inner clip, inside the outer one
    expectColor(s, 250, 320, {0x80, 0x40, 0xc0});
    expectColor(s, 250, 390, {255, 255, 255});  // below the outer clip
}

TEST(Snapshot, AnObjectBeingDraggedIsDrawnWholeOutsideItsParentsClip) {
    const Surface s = draw([](Stage& st) {
        whiteBackground(st);
        auto strip = group(100, 150);
        strip->setClipRect(Rect{0, 0, 100, 60});
        auto dragged = group(200, 0);  // pulled out of the strip to the right
        place(*dragged, rect(50, 50, 0xff0000), 0, 0);
        auto resting = group(320, 0);
        place(*resting, rect(50, 50, 0x0000ff), 0, 0);
        strip->addChild(dragged);
        strip->addChild(resting);
        st.addChild(strip);
        st.beginDrag(dragged.get(), false, std::nullopt);
    });
    // The clip ends at stage x 200. The dragged square lies at 300 to 350 and the resting one at
    // 420 to 470, both outside it, so only the drag explains why one shows and the other does not.
    expectColor(s, 325, 175, {255, 0, 0});
    expectColor(s, 445, 175, {255, 255, 255});  // the strip still clips the rest
}

TEST(Snapshot, TheStageIsStretchedToFillTheOutputExactly) {
    const auto corners = [](Stage& st) {
        place(st, rect(800, 480, 0xffffff), 0, 0);
        place(st, rect(100, 100, 0xff0000), 700, 380);
    };
    // The scale is 0.5 across and 0.25 down, so the red corner at (700, 380) lands on (350, 95).
    // The first two points lie two pixels to either side of it, and (399, 119) is the very last
    // pixel.
    const Surface s = draw(corners, {400, 120});
    EXPECT_EQ(s.s->w, 400);
    EXPECT_EQ(s.s->h, 120);
    expectColor(s, 348, 93, {255, 255, 255});
    expectColor(s, 352, 97, {255, 0, 0});
    expectColor(s, 399, 119, {255, 0, 0});
}

TEST(Snapshot, AMissingPictureIsSkippedAndTheRestDrawn) {
    // draw also expects writeSnapshot to succeed, so a picture that cannot be loaded must not fail
    // the whole snapshot.
    const Surface s = draw([](Stage& st) {
        whiteBackground(st);
        place(st, std::make_shared<Picture>(pictureDef("nowhere.svg", 50, 50)), 0, 0);
        place(st, rect(50, 50, 0x0000ff), 100, 0);
    });
    expectColor(s, 10, 10, {255, 255, 255});
    expectColor(s, 110, 10, {0, 0, 255});
}

TEST(Snapshot, AnUnwritableFileIsAnError) {
    Stage stage;
    std::string error;
    EXPECT_FALSE(writeSnapshot(stage, "/nonexistent-folder/x.png", testSettings(), error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos) << error;
}

// Where a box of the picture holds ink: pixels clearly darker than the white background.
struct Ink {
    // -1 means no ink was found. All four bounds are inclusive, and middle() means something only
    // once top is known to be 0 or more.
    int top = -1, bottom = -1, left = -1, right = -1;
    double middle() const { return (top + bottom) / 2.0; }
};

// x1 and y1 are exclusive. Rows are scanned downwards, so the first hit gives top and the latest
// gives bottom, while left and right need a minimum and a maximum. With text red at 16 over 255, a
// pixel counts from about 40% coverage.
Ink inkIn(const Surface& s, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (s.at(x, y).r > 160) continue;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    }
    return ink;
}

TEST(TextLayout, AnArabicLineStandsWhereALatinLineOfTheSameSizeDoes) {
    struct Case {
        const char* latin;
        const char* arabic;
        double size;
    };
    // Captions of the game: the series heading, the language button, two buttons. Each pair
    // reaches about as far below the baseline (a deep descender on one side only moves its
    // ink box, not the line), so the two ink boxes say where each line stands.
    const Case cases[] = {{"Select level", "اختر المرحلة", 26},
                          {"English", "العربية", 20},
                          {"Continue", "متابعة", 28},
                          {"New game", "لعبة جديدة", 20}};
    for (const Case& c : cases) {
        const Surface s = draw([&](Stage& st) {
            whiteBackground(st);
            place(st, text(c.latin, c.size, 380, 60, TextAlign::Center), 10, 100);
            place(st, text(c.arabic, c.size, 380, 60, TextAlign::Center), 410, 100);
        });
        // The captions' boxes span x 10 to 390 and 410 to 790, so splitting the picture at 400
        // measures each one by itself.
        const Ink latin = inkIn(s, 0, 60, 400, 240), arabic = inkIn(s, 400, 60, 800, 240);
        // Without these checks two empty halves would both have their middle at -1 and pass as
        // equal.
        ASSERT_GE(latin.top, 0) << c.latin;
        ASSERT_GE(arabic.top, 0) << c.arabic;
        EXPECT_NEAR(arabic.middle(), latin.middle(), 2.0) << c.latin << " / " << c.arabic;
    }
}

TEST(TextLayout, WrappedChineseLeavesNoCharacterAloneOnTheLastLine) {
    // Greedy breaking in this box leaves "来！" alone; the line above gives up "再".
    const double size = 22;
    // The text has 17 characters; at about 22 units each, 340 / 22 lets 15 into the first line.
    // Giving up one leaves 14 above and three below.
    const Surface s = draw([&](Stage& st) {
        whiteBackground(st);
        place(st,
              text("下一份礼物还没准备好，请稍后再来！", size, 340, 90, TextAlign::Center, true),
              100, 100);
    });
    // The lines are the bands of rows that hold ink.
    std::vector<Ink> lines;
    // Makes lastInked + 1 equal -1, which no row matches, so the first inked row opens a band.
    int lastInked = -2;
    for (int y = 90; y < 240; ++y) {
        if (inkIn(s, 90, y, 460, y + 1).top < 0) continue;
        // A single blank row is enough to start a new band. The band is then measured again from
        // its top down to this row, so its left and right edges cover all its rows.
        if (y != lastInked + 1) lines.push_back(inkIn(s, 90, y, 460, y + 1));
        lines.back() = inkIn(s, 90, lines.back().top, 460, y + 1);
        lastInked = y;
    }
    ASSERT_EQ(lines.size(), 2u);
    // Two characters would span at most about 44 units, under the limit of 2.2 * 22 = 48.4; three
    // reach past it.
    EXPECT_GT(lines[1].right - lines[1].left, 2.2 * size) << "a lone character on the last line";
}

// Depends on the machine: it passes only where the font files named by FontFiles::debian() are
// installed.
TEST(Fonts, TheDebianFacesAreAllThere) {
    EXPECT_EQ(FontFiles::debian().missing(), std::nullopt);
}

TEST(Fonts, AMissingFaceNamesThePackageToInstall) {
    FontFiles files = FontFiles::debian();
    // Only the CJK path is changed, so with the other faces installed the message can concern no
    // other package.
    files.cjk.path = "/nonexistent/NotoSansCJK-Regular.ttc";
    const auto message = files.missing();
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->find("fonts-noto-cjk"), std::string::npos) << *message;
}

}  // namespace
}  // namespace engine
