// Typed readers of library fields: each checks one JSON value and reports a fault naming the field.
// Shared by the parts of the library loader.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/value.h"
#include "engine/display/symbol.h"
#include "engine/library/loader.h"

namespace engine::fields {

constexpr std::size_t kMaxNameLength = 256;
constexpr std::size_t kMaxPathLength = 1024;
constexpr std::size_t kMaxTextLength = 64 * 1024;

// A fault in one field; the caller that knows the symbol or picture adds where it is.
struct Fault {
    std::string field;
    std::string what;
};

[[noreturn]] void fail(std::string field, std::string what);
std::string join(const std::string& prefix, std::string_view key);
std::string indexed(const std::string& prefix, std::size_t index);
const char* typeName(const Value& v);
[[noreturn]] void wrongType(const std::string& field, const char* expected, const Value& v);
const Object& objectOf(const Value& v, const std::string& field);
const List& listOf(const Value& v, const std::string& field, std::size_t maxItems);
double numberOf(const Value& v, const std::string& field);
double numberOr(const Value& obj, std::string_view key, const std::string& prefix, double fallback);
double positiveAt(const Value& obj, std::string_view key, const std::string& prefix);
int wholeNumberOf(const Value& v, const std::string& field, int lo, int hi);
bool boolOr(const Value& obj, std::string_view key, const std::string& prefix, bool fallback);
const std::string& stringOf(const Value& v, const std::string& field, std::size_t maxLength);
void checkName(const std::string& name, const std::string& field);
std::uint32_t colorOf(const Value& v, const std::string& field);
std::string relativeFileOf(const Value& v, const std::string& field,
                           std::initializer_list<std::string_view> extensions,
                           const FileExists& fileExists);
void readTransform(const Value& obj, const std::string& prefix, KeyState& state);
TextDef readText(const Value& v, const std::string& field);
RectDef readRect(const Value& v, const std::string& field);

}  // namespace engine::fields
