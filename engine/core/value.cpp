/*
 * Implements a dynamically typed value on top of a variant, where lists and objects sit behind
 * shared pointers and the other types are stored inline. Reads of the wrong type fall back to the
 * caller's default or to a constant kept here. Keyed and indexed access goes through objectPtr and
 * listPtr, where a null pointer means the value is of another type, and writes then return false.
 * Equality compares content, while sameAs compares the shared pointers.
 */
#include "engine/core/value.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// Accessors that return references need something to refer to when there is no result. These
// constants outlive the call, where a local would leave the caller with a dangling reference.
const Value kNull;
const std::string kEmptyString;
const std::shared_ptr<List> kNoList;
const std::shared_ptr<Object> kNoObject;

bool deepEqual(const Value& a, const Value& b, int depth) {
    // Lists and objects can contain themselves through sharing, so the recursion needs a limit.
    // Beyond 256 nested levels, identity decides in place of content.
    if (depth > 256) return a.sameAs(b);
    if (a.type() != b.type()) {
        // An integer and a double are compared as doubles, so Value(3) equals Value(3.0) although
        // their types differ.
        if (a.isNumber() && b.isNumber()) return a.asNumber() == b.asNumber();
        return false;
    }
    switch (a.type()) {
        case Value::Type::Null:
            return true;
        case Value::Type::Bool:
            return a.asBool() == b.asBool();
        case Value::Type::Int:
            return a.asInt() == b.asInt();
        case Value::Type::Double:
            return a.asNumber() == b.asNumber();
        case Value::Type::String:
            return a.asString() == b.asString();
        case Value::Type::Array: {
            if (a.sameAs(b)) return true;
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (!deepEqual(a.at(i), b.at(i), depth + 1)) return false;
            return true;
        }
        case Value::Type::Map: {
            if (a.sameAs(b)) return true;
            const Object& oa = *a.objectPtr();
            const Object& ob = *b.objectPtr();
            if (oa.size() != ob.size()) return false;
            // Both maps are sorted by key, so equal objects pair up entry by entry. The size check
            // above keeps ib from running past its end.
            for (auto ia = oa.begin(), ib = ob.begin(); ia != oa.end(); ++ia, ++ib)
                if (ia->first != ib->first || !deepEqual(ia->second, ib->second, depth + 1))
                    return false;
            return true;
        }
    }
    return false;
}

}  // namespace

Value Value::object() {
    Value v;
    v.data_ = std::make_shared<Object>();
    return v;
}

Value Value::list() {
    return list({});
}

Value Value::list(List items) {
    Value v;
    v.data_ = std::make_shared<List>(std::move(items));
    return v;
}

bool Value::asBool(bool fallback) const {
    const bool* b = std::get_if<bool>(&data_);
    return b ? *b : fallback;
}

// Doubles lose their fraction, so 2.9 gives 2 and -2.9 gives -2. A bool is not treated as a
// number: true gives the fallback, not 1.
std::int64_t Value::asInt(std::int64_t fallback) const {
    if (const auto* i = std::get_if<std::int64_t>(&data_)) return *i;
    if (const auto* d = std::get_if<double>(&data_)) {
        // Out-of-range and NaN doubles cannot be represented: they read as missing.
        if (!std::isfinite(*d) || *d >= 9.2e18 || *d <= -9.2e18) return fallback;
        return static_cast<std::int64_t>(*d);
    }
    return fallback;
}

double Value::asNumber(double fallback) const {
    if (const auto* i = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&data_)) return *d;
    return fallback;
}

const std::string& Value::asString() const {
    const auto* s = std::get_if<std::string>(&data_);
    return s ? *s : kEmptyString;
}

const std::shared_ptr<List>& Value::listPtr() const {
    const auto* l = std::get_if<std::shared_ptr<List>>(&data_);
    return l ? *l : kNoList;
}

const std::shared_ptr<Object>& Value::objectPtr() const {
    const auto* o = std::get_if<std::shared_ptr<Object>>(&data_);
    return o ? *o : kNoObject;
}

bool Value::has(std::string_view key) const {
    const auto& o = objectPtr();
    return o && o->find(key) != o->end();
}

const Value& Value::get(std::string_view key) const {
    const auto& o = objectPtr();
    if (!o) return kNull;
    auto it = o->find(key);
    return it == o->end() ? kNull : it->second;
}

// When the key holds an object, the returned Value shares it, so writes through the result show up
// here too. Writes to the fresh object returned otherwise are lost unless the caller stores it
// with set.
Value Value::objectAt(std::string_view key) const {
    const Value& v = get(key);
    return v.isObject() ? v : object();
}

Value Value::listAt(std::string_view key) const {
    const Value& v = get(key);
    return v.isList() ? v : list();
}

bool Value::set(std::string_view key, Value v) {
    // The pointer is const but the object behind it is not, so the change below reaches every
    // Value that shares this object.
    const auto& o = objectPtr();
    if (!o) return false;
    // The map's transparent comparator looks up a string_view directly, so a std::string key is
    // built just for a new entry.
    auto it = o->find(key);
    if (it == o->end())
        o->emplace(std::string(key), std::move(v));
    else
        it->second = std::move(v);
    return true;
}

bool Value::remove(std::string_view key) {
    const auto& o = objectPtr();
    if (!o) return false;
    auto it = o->find(key);
    if (it == o->end()) return false;
    o->erase(it);
    return true;
}

// The names are copied out in sorted order, so a caller can add or remove keys while going through
// the result.
std::vector<std::string> Value::keys() const {
    std::vector<std::string> out;
    if (const auto& o = objectPtr())
        for (const auto& [k, _] : *o) out.push_back(k);
    return out;
}

std::size_t Value::size() const {
    if (const auto& l = listPtr()) return l->size();
    if (const auto& o = objectPtr()) return o->size();
    return 0;
}

const Value& Value::at(std::size_t index) const {
    const auto& l = listPtr();
    return (l && index < l->size()) ? (*l)[index] : kNull;
}

bool Value::push(Value v) {
    const auto& l = listPtr();
    if (!l) return false;
    l->push_back(std::move(v));
    return true;
}

// Values that are neither lists nor objects have no identity: a number or string gives false even
// when compared with itself.
bool Value::sameAs(const Value& other) const {
    if (isList() && other.isList()) return listPtr() == other.listPtr();
    if (isObject() && other.isObject()) return objectPtr() == other.objectPtr();
    return false;
}

bool Value::operator==(const Value& other) const {
    return deepEqual(*this, other, 0);
}

}  // namespace engine
