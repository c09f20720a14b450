/*
 * Checks library fields one at a time and turns them into typed values. Small readers test a
 * single value, others add a fallback for an absent key, and the readers at the end combine them
 * into transforms, texts and rectangles. The first bad field ends the reading with a thrown Fault
 * that carries the field's path and a message. A key that is present with the wrong type is a
 * fault and is not replaced by the fallback.
 */
#include "engine/library/fields.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine::fields {

[[noreturn]] void fail(std::string field, std::string what) {
    throw Fault{std::move(field), std::move(what)};
}

// The prefix "style" and the key "size" give "style.size"; an empty prefix gives just "size",
// without a leading dot.
std::string join(const std::string& prefix, std::string_view key) {
    return prefix.empty() ? std::string(key) : prefix + "." + std::string(key);
}

std::string indexed(const std::string& prefix, std::size_t index) {
    return prefix + "[" + std::to_string(index) + "]";
}

// The article is part of each phrase because wrongType puts it straight into "expected ..., found
// ...". Whole and fractional numbers share one name, since JSON authors see both as numbers.
const char* typeName(const Value& v) {
    switch (v.type()) {
        case Value::Type::Null:
            return "null";
        case Value::Type::Bool:
            return "a boolean";
        case Value::Type::Int:
        case Value::Type::Double:
            return "a number";
        case Value::Type::String:
            return "a string";
        case Value::Type::Array:
            return "a list";
        case Value::Type::Map:
            return "an object";
    }
    return "something else";
}

[[noreturn]] void wrongType(const std::string& field, const char* expected, const Value& v) {
    fail(field, std::string("expected ") + expected + ", found " + typeName(v));
}

// The reference points to data held by the value, so it must not be used after the value is gone.
// The same holds for listOf and stringOf.
const Object& objectOf(const Value& v, const std::string& field) {
    if (!v.isObject()) wrongType(field, "an object", v);
    return *v.objectPtr();
}

const List& listOf(const Value& v, const std::string& field, std::size_t maxItems) {
    if (!v.isList()) wrongType(field, "a list", v);
    // The limit itself is still allowed; a list of exactly maxItems entries passes.
    if (v.listPtr()->size() > maxItems)
        fail(field, "more than " + std::to_string(maxItems) + " entries");
    return *v.listPtr();
}

double numberOf(const Value& v, const std::string& field) {
    if (!v.isNumber()) wrongType(field, "a number", v);
    const double d = v.asNumber();
    // Stops infinity and NaN here. Later range checks depend on it: NaN <= 0 is false, so
    // positiveAt would otherwise let NaN through.
    if (!std::isfinite(d)) fail(field, "the number is not finite");
    return d;
}

double numberOr(const Value& obj, std::string_view key, const std::string& prefix,
                double fallback) {
    return obj.has(key) ? numberOf(obj.get(key), join(prefix, key)) : fallback;
}

// The key is required as well as positive, so callers with an optional field test for the key
// first.
double positiveAt(const Value& obj, std::string_view key, const std::string& prefix) {
    if (!obj.has(key)) fail(join(prefix, key), "missing");
    const double d = numberOf(obj.get(key), join(prefix, key));
    if (d <= 0) fail(join(prefix, key), "must be greater than 0");
    return d;
}

int wholeNumberOf(const Value& v, const std::string& field, int lo, int hi) {
    if (!v.isNumber()) wrongType(field, "a whole number", v);
    const double d = v.isInt() ? static_cast<double>(v.asInt()) : v.asNumber();
    // Judged by value, not by how it is stored: 3.0 passes as 3, while 3.5 is refused.
    if (!std::isfinite(d) || d != std::floor(d)) fail(field, "expected a whole number");
    // Compared as a double before the cast, because converting a double that does not fit an int
    // is undefined behaviour. Both ends of the range are allowed.
    if (d < lo || d > hi) {
        // Only numbers near the range are written back; a huge one would not fit a long long.
        const std::string shown = std::abs(d) < 1e15 ? std::to_string(static_cast<long long>(d))
                                                     : std::string("the number");
        fail(field, shown + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    }
    return static_cast<int>(d);
}

bool boolOr(const Value& obj, std::string_view key, const std::string& prefix, bool fallback) {
    if (!obj.has(key)) return fallback;
    const Value& v = obj.get(key);
    if (!v.isBool()) wrongType(join(prefix, key), "true or false", v);
    return v.asBool();
}

const std::string& stringOf(const Value& v, const std::string& field, std::size_t maxLength) {
    if (!v.isString()) wrongType(field, "a string", v);
    // Counts bytes, not characters, so UTF-8 text with accented letters reaches the limit sooner.
    if (v.asString().size() > maxLength)
        fail(field, "longer than " + std::to_string(maxLength) + " bytes");
    return v.asString();
}

void checkName(const std::string& name, const std::string& field) {
    if (name.empty()) fail(field, "the name is empty");
    if (name.size() > kMaxNameLength)
        fail(field, "the name is longer than " + std::to_string(kMaxNameLength) + " bytes");
}

std::uint32_t colorOf(const Value& v, const std::string& field) {
    // The limit is looser than the 7 bytes needed, so a slightly wrong colour gets the message
    // that quotes it, while a very long string is refused without being quoted.
    const std::string& s = stringOf(v, field, 16);
    // The cast is needed because isxdigit is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    if (s.size() != 7 || s[0] != '#' || !std::all_of(s.begin() + 1, s.end(), hex))
        fail(field, "expected a colour \"#rrggbb\", found \"" + s + "\"");
    // "#ff8000" becomes 0xff8000, with red in the highest of the three bytes. The check above
    // leaves exactly six hex digits, so the conversion cannot throw.
    return static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
}

// Files come from packages downloaded later: they must stay inside the library's folder.
std::string relativeFileOf(const Value& v, const std::string& field,
                           std::initializer_list<std::string_view> extensions,
                           const FileExists& fileExists) {
    const std::string& path = stringOf(v, field, kMaxPathLength);
    if (path.empty()) fail(field, "the path is empty");
    // A backslash is refused because the search for ".." below splits on '/' only, and a colon
    // because it can mark a Windows drive.
    for (const char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == ':')
            fail(field, "'" + path + "': use plain relative paths with '/' only");
    if (path.front() == '/') fail(field, "'" + path + "': absolute paths are not allowed");
    std::size_t start = 0;
    while (start <= path.size()) {
        // Without another '/', find returns the largest size value, so the minimum is the path's
        // length; start then moves past the end and the loop stops.
        const std::size_t end = std::min(path.find('/', start), path.size());
        // Compares whole segments: "a/../b" is refused, while "a..b" is an ordinary name.
        if (path.compare(start, end - start, "..") == 0)
            fail(field, "'" + path + "': '..' is not allowed");
        start = end + 1;
    }
    const auto hasExtension = [&](std::string_view ext) {
        // The path must be longer than the extension, so a bare ".png" is refused. Case counts:
        // "A.PNG" does not match ".png".
        return path.size() > ext.size() &&
               path.compare(path.size() - ext.size(), ext.size(), ext) == 0;
    };
    if (std::none_of(extensions.begin(), extensions.end(), hasExtension)) {
        std::string allowed;
        for (const auto ext : extensions)
            allowed += (allowed.empty() ? "" : " or ") + std::string(ext);
        fail(field, "'" + path + "': the file must end in " + allowed);
    }
    // Asked last, so the callback only gets paths that passed the checks above. An empty callback
    // makes the file count as missing.
    if (!fileExists || !fileExists(path)) fail(field, "missing file '" + path + "'");
    return path;
}

// The state is both input and output: keys that are absent keep the values the caller put there.
void readTransform(const Value& obj, const std::string& prefix, KeyState& state) {
    state.x = numberOr(obj, "x", prefix, state.x);
    state.y = numberOr(obj, "y", prefix, state.y);
    // Read before the single axes so that they can override it: scale 2 with scaleX 3 gives 3
    // across and 2 down.
    if (obj.has("scale"))
        state.scaleX = state.scaleY = numberOf(obj.get("scale"), join(prefix, "scale"));
    state.scaleX = numberOr(obj, "scaleX", prefix, state.scaleX);
    state.scaleY = numberOr(obj, "scaleY", prefix, state.scaleY);
    state.rotation = numberOr(obj, "rotation", prefix, state.rotation);
    state.alpha = numberOr(obj, "alpha", prefix, state.alpha);
}

TextDef readText(const Value& v, const std::string& field) {
    // Called only for its check; the fields are then read through the value itself.
    objectOf(v, field);
    TextDef text;
    if (v.has("text")) text.text = stringOf(v.get("text"), join(field, "text"), kMaxTextLength);
    if (v.has("size")) text.style.size = positiveAt(v, "size", field);
    if (v.has("color")) text.style.color = colorOf(v.get("color"), join(field, "color"));
    if (v.has("align")) {
        const std::string& align = stringOf(v.get("align"), join(field, "align"), 16);
        if (align == "left")
            text.style.align = TextAlign::Left;
        else if (align == "center")
            text.style.align = TextAlign::Center;
        else if (align == "right")
            text.style.align = TextAlign::Right;
        else
            fail(join(field, "align"),
                 "expected \"left\", \"center\" or \"right\", found \"" + align + "\"");
    }
    text.style.bold = boolOr(v, "bold", field, false);
    text.style.wrap = boolOr(v, "wrap", field, false);
    if (v.has("width")) text.width = positiveAt(v, "width", field);
    if (v.has("height")) text.height = positiveAt(v, "height", field);
    return text;
}

// Width and height must be present, unlike in readText, where both are optional.
RectDef readRect(const Value& v, const std::string& field) {
    objectOf(v, field);
    RectDef rect;
    rect.width = positiveAt(v, "width", field);
    rect.height = positiveAt(v, "height", field);
    if (v.has("color")) rect.color = colorOf(v.get("color"), join(field, "color"));
    rect.fillAlpha = numberOr(v, "alpha", field, 1);
    return rect;
}

}  // namespace engine::fields
