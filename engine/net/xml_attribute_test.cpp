/*
 * Checks readChildAttribute with a table of small XML texts, all asked for attribute id of element
 * New, and then with one padded text read under two size caps.
 */
#include "engine/net/xml_attribute.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// One row of the table. A refused text expects no value and names only a part of the message, so
// the byte offset in a parse error is not pinned down.
struct XmlCase {
    const char* what;
    std::string xml;
    std::optional<std::string> value;
    const char* errorFragment;
};

TEST(XmlAttribute, ReadsTheAttributeOfAChildOfTheRoot) {
    // In the escapes row &#50; is the character 2 and &amp; is &, so the value read is 2&.
    const XmlCase cases[] = {
        {"plain", R"(<versions><New id="27"/></versions>)", "27", ""},
        {"declaration and other children",
         R"(<?xml version="1.0"?><r><Old id="3"/><New id="12" x="y">t</New></r>)", "12", ""},
        {"first of two", R"(<r><New id="1"/><New id="2"/></r>)", "1", ""},
        {"empty attribute", R"(<r><New id=""/></r>)", "", ""},
        {"escapes", R"(<r><New id="&#50;&amp;"/></r>)", "2&", ""},
        {"a doctype is skipped, its entities unused",
         R"(<!DOCTYPE r [<!ENTITY x SYSTEM "file:///etc/passwd">]><r><New id="5"/></r>)", "5", ""},
        {"an undeclared entity is left as text", R"(<r><New id="&x;"/></r>)", "&x;", ""},
        {"malformed", R"(<r><New id="27"></r>)", std::nullopt, "malformed"},
        {"not xml", "27", std::nullopt, "malformed"},
        {"empty", "", std::nullopt, "malformed"},
        {"missing element", R"(<r><Old id="1"/></r>)", std::nullopt, "no element New"},
        {"element only deeper down", R"(<r><a><New id="1"/></a></r>)", std::nullopt,
         "no element New"},
        {"the root itself is not a child", R"(<New id="1"/>)", std::nullopt, "no element New"},
        {"missing attribute", R"(<r><New version="1"/></r>)", std::nullopt, "no attribute id"},
        {"names are case-sensitive", R"(<r><new id="1"/></r>)", std::nullopt, "no element New"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const XmlAttributeResult result = readChildAttribute(c.xml, "New", "id");
        // Compares optionals, so an attribute that is there but empty does not pass for a missing
        // one.
        EXPECT_EQ(result.value, c.value);
        EXPECT_NE(result.error.find(c.errorFragment), std::string::npos) << result.error;
    }
}

TEST(XmlAttribute, ATextOverTheCapIsRefusedUnparsed) {
    // 16 characters before the spaces and 4 after them make 2020 bytes: over the cap of 2000,
    // under that of 4000.
    const std::string padded = "<r><New id=\"1\"/>" + std::string(2000, ' ') + "</r>";
    EXPECT_EQ(readChildAttribute(padded, "New", "id", 2000).value, std::nullopt);
    EXPECT_NE(readChildAttribute(padded, "New", "id", 2000).error.find("bigger"),
              std::string::npos);
    // The same text is read under the larger cap, so its size alone was the reason for the
    // refusal.
    EXPECT_EQ(readChildAttribute(padded, "New", "id", 4000).value, "1");
}

}  // namespace
}  // namespace engine
