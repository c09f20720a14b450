/*
 * Checks both directions of the conversion: types, unknown keys and large integers survive a round
 * trip, bad input gives an error and no value, and cycles, non-finite numbers and broken UTF-8 do
 * not stop the writing.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(Json, RoundTripKeepsTypesAndUnknownKeys) {
    const auto parsed = parseJson(R"({"tcoin":12,"ratio":0.5,"on":true,"name":"x",)"
                                  R"("data":{"Game1":true},"inven1":[true,true,3,"i3"],"n":null,)"
                                  R"("future":{"deep":[1,2]}})");
    ASSERT_TRUE(parsed.value) << parsed.error;
    const Value& v = *parsed.value;
    EXPECT_TRUE(v.get("tcoin").isInt());
    EXPECT_TRUE(v.get("ratio").isDouble());
    EXPECT_EQ(v.listAt("inven1").at(3).asString(), "i3");
    const auto again = parseJson(toJson(v));
    ASSERT_TRUE(again.value);
    EXPECT_EQ(*again.value, v);
}

TEST(Json, BigIntegersStayExact) {
    // Too large for 32 bits, so a narrowing anywhere on the way in or out would change the digits.
    const auto parsed = parseJson(R"({"id":1767225600123})");
    ASSERT_TRUE(parsed.value);
    EXPECT_EQ(parsed.value->intAt("id"), 1767225600123);
    EXPECT_EQ(toJson(*parsed.value), R"({"id":1767225600123})");
}

struct BadJson {
    const char* name;
    std::string text;
    JsonLimits limits;
    const char* fragment;
};

TEST(Json, RefusesBadInputWithAClearMessage) {
    // Cases with {} use the default limits, so 100 nested lists run into the depth of 64; the last
    // case allows 8 bytes for a text of 18.
    const BadJson cases[] = {
        {"truncated", R"({"a":[1,2)", {}, "at byte"},
        {"garbage", "not json", {}, "at byte"},
        {"empty", "", {}, "at byte"},
        {"trailing", R"({} x)", {}, "at byte"},
        {"too deep", std::string(100, '[') + std::string(100, ']'), {}, "nesting deeper"},
        {"too large", R"({"a":"0123456789"})", {.maxBytes = 8, .maxDepth = 64}, "larger than"},
    };
    for (const auto& c : cases) {
        const auto r = parseJson(c.text, c.limits);
        EXPECT_FALSE(r.value) << c.name;
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.name << ": " << r.error;
    }
}

TEST(Json, CyclesAndNonFiniteNumbersStillWriteFiniteJson) {
    Value o = Value::object();
    o.set("self", o);  // a cycle through shared references
    o.set("nan", std::nan(""));
    // The low limit keeps the text short: the cycle is cut with a null once the depth passes 8,
    // and the NaN is written as null too.
    const std::string text = toJson(o, false, 8);
    EXPECT_TRUE(parseJson(text).value) << text;
    o.remove("self");  // break the cycle so the object can be freed
}

TEST(Json, InvalidUtf8IsReplacedNotThrown) {
    Value o = Value::object();
    // The byte 0xFF never occurs in valid UTF-8. The literal is split because a "b" right after
    // \xff would be read as another hex digit.
    o.set("s", std::string("a\xff"
                           "b"));
    EXPECT_NO_THROW(toJson(o));
}

}  // namespace
}  // namespace engine
