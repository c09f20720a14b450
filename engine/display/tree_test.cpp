// The display tree: child order, lookup by name and path, transforms, bounds and hit tests.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/trace.h"
#include "engine/display/clip.h"
#include "engine/display/picture.h"
#include "engine/display/stage.h"

namespace engine {
namespace {

// The box reaches right and down from its position: size 100 x 20 at (0, 60) covers x 0 to 100 and
// y 60 to 80 in its parent.
std::shared_ptr<RectShape> box(std::string name, double w, double h, double x = 0, double y = 0) {
    auto r = std::make_shared<RectShape>(RectDef{w, h, 0, 1});
    r->setName(std::move(name));
    r->setPosition(x, y);
    return r;
}

// Draws nothing itself, so its bounds come from the children put in it.
std::shared_ptr<Container> group(std::string name, double x = 0, double y = 0) {
    auto c = std::make_shared<Container>();
    c->setName(std::move(name));
    c->setPosition(x, y);
    return c;
}

TEST(DisplayTree, ChildOrderAndIndexChanges) {
    auto root = group("root");
    auto a = box("a", 1, 1), b = box("b", 1, 1), c = box("c", 1, 1);
    root->addChild(a);
    root->addChild(b);
    // The order is now c, a, b. A higher index is nearer the front, so bringToFront makes it a, b,
    // c.
    root->addChildAt(c, 0);
    EXPECT_EQ(root->childIndex(c.get()), 0);
    root->bringToFront(c.get());
    EXPECT_EQ(root->childAt(2), c.get());
    root->setChildIndex(c.get(), 99);  // clamped
    EXPECT_EQ(root->childAt(2), c.get());
    // Adding a child elsewhere moves it.
    auto other = group("other");
    other->addChild(a);
    EXPECT_EQ(a->parent(), other.get());
    // "a" left root by being added to the other group, with no removeChild call; b and c remain.
    EXPECT_EQ(root->numChildren(), 2);
    // A container cannot become its own descendant.
    EXPECT_EQ(other->addChild(other), nullptr);
    auto inner = group("inner");
    other->addChild(inner);
    // The ancestor is one level up here, so the refusal has to look beyond the container itself.
    // Accepting it would close a loop in the tree.
    EXPECT_EQ(inner->addChild(other), nullptr);
}

// Each part of the path is looked up among the children of the one before. A missing name part
// way, a step below a box that has no children, and an empty path all give null.
TEST(DisplayTree, LookupByNameAndDottedPath) {
    auto root = group("root");
    auto panel = group("mcEarnCoins");
    auto popup = group("mcSeverNotConnect");
    popup->addChild(box("txt", 10, 10));
    panel->addChild(popup);
    root->addChild(panel);
    EXPECT_EQ(root->find("mcEarnCoins.mcSeverNotConnect.txt")->name(), "txt");
    EXPECT_EQ(root->find("mcEarnCoins.missing.txt"), nullptr);
    EXPECT_EQ(root->find("mcEarnCoins.mcSeverNotConnect.txt.deeper"), nullptr);
    EXPECT_EQ(root->find(""), nullptr);
    EXPECT_EQ(root->childAs<Container>("mcEarnCoins"), panel.get());
}

TEST(DisplayTree, TransformsNestAndInvert) {
    auto stage = Stage::create();
    auto outer = group("outer", 100, 50);
    outer->setScale(2);
    auto inner = group("inner", 10, 0);
    inner->setRotation(90);
    outer->addChild(inner);
    stage->addChild(outer);
    const Point p = inner->localToGlobal({5, 0});  // rotated 90°: +x goes down
    // Worked from the inside out: turning (5, 0) gives (0, 5), inner's position makes it (10, 5),
    // doubling gives (20, 10), and outer's position gives (120, 60).
    EXPECT_NEAR(p.x, 120, 1e-9);
    EXPECT_NEAR(p.y, 60, 1e-9);
    // The inverse has to undo the same steps in the opposite order to come back to (5, 0).
    const Point back = inner->globalToLocal(p);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

// On the stage the body covers 100 to 150 both ways, and the hidden area covers x 100 to 200 and y
// 160 to 180.
TEST(DisplayTree, BoundsAndHitTests) {
    auto stage = Stage::create();
    auto target = group("target", 100, 100);
    target->addChild(box("body", 50, 50));
    // A hidden hit area: not part of the shown box, but hit the same directly or through target.
    auto hidden = box("hitArea", 100, 20, 0, 60);
    hidden->setVisible(false);
    target->addChild(hidden);
    auto slot = box("slot", 20, 20, 140, 140);
    auto far = box("far", 20, 20, 300, 300);
    auto ghost = box("ghost", 20, 20, 110, 110);
    ghost->setAlpha(0);  // alpha 0 still counts
    // The casts bring the boxes and the group to one pointer type, which the braced list needs.
    for (auto o : {std::static_pointer_cast<DisplayObject>(target),
                   std::static_pointer_cast<DisplayObject>(slot),
                   std::static_pointer_cast<DisplayObject>(far),
                   std::static_pointer_cast<DisplayObject>(ghost)})
        stage->addChild(o);
    const Rect b = target->stageBounds();
    // Including the hidden area would make this 100.
    EXPECT_DOUBLE_EQ(b.width, 50);
    EXPECT_TRUE(target->hitTestObject(*slot));
    EXPECT_FALSE(target->hitTestObject(*far));
    EXPECT_TRUE(target->hitTestObject(*ghost));
    EXPECT_TRUE(target->hitTestPoint(120, 120));
    // Five units below the hidden area's lower edge, so neither part is hit.
    EXPECT_FALSE(target->hitTestPoint(120, 185));
    EXPECT_TRUE(hidden->hitTestPoint(180, 170));
    EXPECT_TRUE(target->hitTestPoint(180, 170));
    // Overlaps the hidden area in x 190 to 200 and y 175 to 180 and is well clear of the body, so
    // these hits can come only from the hidden part.
    auto below = box("below", 10, 10, 190, 175);
    stage->addChild(below);
    EXPECT_TRUE(hidden->hitTestObject(*below));
    EXPECT_TRUE(target->hitTestObject(*below));
    auto empty = group("empty");
    stage->addChild(empty);
    EXPECT_FALSE(empty->hitTestObject(*target));  // nothing drawn: no hit
}

// Guards against boxing each level in turn. In the row with 45 and -45, the inner group's box
// would be about 14.1 wide, and turning and boxing that again would give 20 instead of 10.
TEST(DisplayTree, BoxesAreTheChildrensCornersUnderTheFullTransform) {
    struct Row {
        const char* name;
        double outerRotation, innerRotation;
        Rect expected;  // of the outer group, on the stage
    };
    const double d = 10 * std::sqrt(2.0);  // a 10 x 10 square standing on its corner
    // Rotation is about the square's top left corner. At 45 degrees that corner stays on top with
    // half the diagonal to each side; at 180 degrees the square lies left of and above it, from
    // (90, 90) to (100, 100).
    const Row rows[] = {
        {"no rotation", 0, 0, {100, 100, 10, 10}},
        {"turned back by the inner group: no growth", 45, -45, {100, 100, 10, 10}},
        {"one turn of 45 degrees", 45, 0, {100 - d / 2, 100, d, d}},
        {"two quarter turns", 90, 90, {90, 90, 10, 10}},
    };
    for (const Row& row : rows) {
        auto stage = Stage::create();
        auto outer = group("outer", 100, 100);
        outer->setRotation(row.outerRotation);
        auto inner = group("inner");
        inner->setRotation(row.innerRotation);
        inner->addChild(box("square", 10, 10));
        outer->addChild(inner);
        stage->addChild(outer);
        const Rect b = outer->stageBounds();
        EXPECT_NEAR(b.x, row.expected.x, 1e-9) << row.name;
        EXPECT_NEAR(b.y, row.expected.y, 1e-9) << row.name;
        EXPECT_NEAR(b.width, row.expected.width, 1e-9) << row.name;
        EXPECT_NEAR(b.height, row.expected.height, 1e-9) << row.name;
    }
}

TEST(DisplayTree, NonFiniteValuesAreRefusedWhereTheyAreSet) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* name;
        std::function<void(DisplayObject&)> set;
    };
    const Row rows[] = {
        {"x", [&](DisplayObject& o) { o.setX(nan); }},
        {"y", [&](DisplayObject& o) { o.setY(-inf); }},
        {"position", [&](DisplayObject& o) { o.setPosition(inf, 3); }},
        {"scale", [&](DisplayObject& o) { o.setScale(nan); }},
        {"rotation", [&](DisplayObject& o) { o.setRotation(inf); }},
        {"alpha", [&](DisplayObject& o) { o.setAlpha(nan); }},
    };
    for (const Row& row : rows) {
        auto o = box("o", 10, 10, 5, 6);
        ScopedTraceCapture lines;
        row.set(*o);
        // One refused call writes one line, even for setScale, which covers both axes.
        EXPECT_EQ(lines.lines().size(), 1u) << row.name;
        EXPECT_TRUE(lines.contains("'o'")) << row.name;
        EXPECT_EQ(o->x(), 5) << row.name;
        // setPosition judges its two values apart: the infinite x is refused and the 3 for y is
        // kept. The std::string makes this compare characters, not pointers.
        EXPECT_EQ(o->y(), row.name == std::string("position") ? 3 : 6) << row.name;
        EXPECT_EQ(o->scaleX(), 1) << row.name;
        EXPECT_EQ(o->scaleY(), 1) << row.name;
        EXPECT_EQ(o->rotation(), 0) << row.name;
        EXPECT_EQ(o->alpha(), 1) << row.name;
        // A NaN or infinity that got into the transform would spread into the bounds, so they are
        // checked too.
        const Rect b = o->stageBounds();
        EXPECT_TRUE(std::isfinite(b.x) && std::isfinite(b.width)) << row.name;
    }
}

// The content is 2000 high, but what lies outside the clip rectangle does not count towards the
// bounds.
TEST(DisplayTree, ClipRectLimitsBounds) {
    auto strip = group("strip");
    strip->addChild(box("long", 100, 2000));
    strip->setClipRect(Rect{0, 0, 100, 410});
    EXPECT_DOUBLE_EQ(strip->localBounds().height, 410);
}

TEST(DisplayTree, ChangesAreCountedForTheRenderer) {
    auto o = box("o", 1, 1);
    // The counter is shared by all display objects, so it is read after the box is built and
    // compared relative to that. Setting x to the 0 it already holds must not raise it.
    const auto before = DisplayObject::changeCount();
    o->setX(0);  // no change
    EXPECT_EQ(DisplayObject::changeCount(), before);
    o->setX(3);
    EXPECT_GT(DisplayObject::changeCount(), before);
}

}  // namespace
}  // namespace engine
