// Value: the dynamic object model of save records and settings.
// Lists and objects are shared references, so two owners of one object see every change.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using List = std::vector<Value>;
using Object = std::map<std::string, Value, std::less<>>;

class Value {
public:
    enum class Type { Null, Bool, Int, Double, String, Array, Map };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : data_(b) {}
    Value(int i) : data_(std::int64_t{i}) {}
    Value(std::int64_t i) : data_(i) {}
    Value(double d) : data_(d) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(std::string_view s) : data_(std::string(s)) {}

    // A new, empty shared object or list.
    static Value object();
    static Value list();
    static Value list(List items);

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isDouble() const { return type() == Type::Double; }
    bool isNumber() const { return isInt() || isDouble(); }
    bool isString() const { return type() == Type::String; }
    bool isList() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Map; }

    // Reads of this value; a value of another type reads as the default.
    bool asBool(bool fallback = false) const;
    std::int64_t asInt(std::int64_t fallback = 0) const;  // doubles truncate toward zero
    double asNumber(double fallback = 0) const;
    const std::string& asString() const;  // "" unless a string
    // The shared list or object behind this value, or null when it is not one.
    const std::shared_ptr<List>& listPtr() const;
    const std::shared_ptr<Object>& objectPtr() const;

    // Object access. Reading a missing key, or a key of the wrong type, gives the default.
    bool has(std::string_view key) const;
    const Value& get(std::string_view key) const;  // null when missing or not an object
    bool boolAt(std::string_view key) const { return get(key).asBool(); }
    std::int64_t intAt(std::string_view key) const { return get(key).asInt(); }
    double numberAt(std::string_view key) const { return get(key).asNumber(); }
    const std::string& stringAt(std::string_view key) const { return get(key).asString(); }
    // The shared object under key, or a new empty object (not stored) when missing.
    Value objectAt(std::string_view key) const;
    Value listAt(std::string_view key) const;
    // Writes: set turns a non-object into nothing (returns false) rather than changing its type.
    bool set(std::string_view key, Value v);
    bool remove(std::string_view key);
    std::vector<std::string> keys() const;

    // List access.
    std::size_t size() const;                  // elements of a list, keys of an object, else 0
    const Value& at(std::size_t index) const;  // null when out of range or not a list
    bool push(Value v);

    // Identity: true when both refer to the same shared list or object.
    bool sameAs(const Value& other) const;
    // Structural equality (deep for lists and objects; cycles are not followed past a depth).
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<List>,
                 std::shared_ptr<Object>>
        data_;
};

}  // namespace engine
