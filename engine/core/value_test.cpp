/*
 * Fixes the contract of Value: sharing between owners, defaults for missing or mistyped reads,
 * number conversion, refused writes and equality by content.
 */
#include "engine/core/value.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Value, ObjectsAndListsAreSharedBetweenOwners) {
    Value record = Value::object();
    Value shellSlot = record;  // a second owner
    record.set("saved", "saved");
    EXPECT_EQ(shellSlot.stringAt("saved"), "saved");
    EXPECT_TRUE(shellSlot.sameAs(record));

    Value inven = Value::list();
    record.set("inven1", inven);
    // The push comes after the list was stored, so the size of 1 seen through shellSlot shows that
    // both the record and its list are shared, not copied.
    inven.push(true);
    EXPECT_EQ(shellSlot.listAt("inven1").size(), 1u);
}

TEST(Value, MissingOrWrongTypedKeysReadAsDefaults) {
    Value o = Value::object();
    o.set("flag", "yes");  // a string where a bool is expected
    // A bool under a key read as a number must give 0, not 1.
    o.set("count", true);
    o.set("name", 5);
    o.set("box", Value::list());
    EXPECT_FALSE(o.boolAt("flag"));
    EXPECT_FALSE(o.boolAt("missing"));
    EXPECT_EQ(o.intAt("count"), 0);
    EXPECT_EQ(o.stringAt("name"), "");
    EXPECT_TRUE(o.objectAt("box").isObject());
    EXPECT_EQ(o.objectAt("box").size(), 0u);
    // Each call makes its own empty object, so the two results differ in identity, and has below
    // confirms that neither was written back.
    EXPECT_FALSE(o.objectAt("missing").sameAs(o.objectAt("missing")));  // not stored
    EXPECT_FALSE(o.has("missing"));
}

TEST(Value, NumbersReadAcrossIntAndDouble) {
    EXPECT_EQ(Value(2.9).asInt(), 2);
    EXPECT_EQ(Value(-2.9).asInt(), -2);
    // 2 to the power 40 does not fit in 32 bits, so this would fail if the value were narrowed on
    // the way.
    EXPECT_EQ(Value(std::int64_t{1} << 40).asInt(), std::int64_t{1} << 40);
    EXPECT_DOUBLE_EQ(Value(3).asNumber(), 3.0);
    EXPECT_EQ(Value(1e300).asInt(7), 7);  // not representable: reads as missing
}

TEST(Value, WritesToNonObjectsAreRefused) {
    Value s = "text";
    EXPECT_FALSE(s.set("k", 1));
    EXPECT_FALSE(s.push(1));
    EXPECT_TRUE(s.isString());
}

TEST(Value, EqualityIsStructural) {
    Value a = Value::object();
    Value b = Value::object();
    a.set("l", Value::list({1, "x", true}));
    b.set("l", Value::list({1, "x", true}));
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a.sameAs(b));
    // listAt returns a temporary Value, but it shares the stored list, so the push changes b
    // itself.
    b.listAt("l").push(2);
    EXPECT_FALSE(a == b);
}

}  // namespace
}  // namespace engine
