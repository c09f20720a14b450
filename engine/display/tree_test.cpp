// The display tree: child order, lookup by name and path, transforms, bounds and hit tests.
#include <gtest/gtest.h>

#include "engine/display/clip.h"
#include "engine/display/picture.h"
#include "engine/display/stage.h"

namespace engine {
namespace {

std::shared_ptr<RectShape> box(std::string name, double w, double h, double x = 0, double y = 0) {
    auto r = std::make_shared<RectShape>(RectDef{w, h, 0, 1});
    r->setName(std::move(name));
    r->setPosition(x, y);
    return r;
}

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
    EXPECT_EQ(root->numChildren(), 2);
    // A container cannot become its own descendant.
    EXPECT_EQ(other->addChild(other), nullptr);
    auto inner = group("inner");
    other->addChild(inner);
    EXPECT_EQ(inner->addChild(other), nullptr);
}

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
    EXPECT_NEAR(p.x, 120, 1e-9);
    EXPECT_NEAR(p.y, 60, 1e-9);
    const Point back = inner->globalToLocal(p);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST(DisplayTree, BoundsAndHitTests) {
    auto stage = Stage::create();
    auto target = group("target", 100, 100);
    target->addChild(box("body", 50, 50));
    auto hidden = box("hiddenPart", 500, 500);
    hidden->setVisible(false);
    target->addChild(hidden);  // hidden children do not widen the box
    auto slot = box("slot", 20, 20, 140, 140);
    auto far = box("far", 20, 20, 300, 300);
    auto ghost = box("ghost", 20, 20, 110, 110);
    ghost->setAlpha(0);  // alpha 0 still counts
    for (auto o : {std::static_pointer_cast<DisplayObject>(target),
                   std::static_pointer_cast<DisplayObject>(slot),
                   std::static_pointer_cast<DisplayObject>(far),
                   std::static_pointer_cast<DisplayObject>(ghost)})
        stage->addChild(o);
    const Rect b = target->stageBounds();
    EXPECT_DOUBLE_EQ(b.width, 50);
    EXPECT_TRUE(target->hitTestObject(*slot));
    EXPECT_FALSE(target->hitTestObject(*far));
    EXPECT_TRUE(target->hitTestObject(*ghost));
    EXPECT_TRUE(target->hitTestPoint(120, 120));
    EXPECT_FALSE(target->hitTestPoint(151, 120));
    auto empty = group("empty");
    stage->addChild(empty);
    EXPECT_FALSE(empty->hitTestObject(*target));  // nothing drawn: no hit
}

TEST(DisplayTree, ClipRectLimitsBounds) {
    auto strip = group("strip");
    strip->addChild(box("long", 100, 2000));
    strip->setClipRect(Rect{0, 0, 100, 410});
    EXPECT_DOUBLE_EQ(strip->localBounds().height, 410);
}

TEST(DisplayTree, ChangesAreCountedForTheRenderer) {
    auto o = box("o", 1, 1);
    const auto before = DisplayObject::changeCount();
    o->setX(0);  // no change
    EXPECT_EQ(DisplayObject::changeCount(), before);
    o->setX(3);
    EXPECT_GT(DisplayObject::changeCount(), before);
}

}  // namespace
}  // namespace engine
