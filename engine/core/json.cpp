/*
 * Turns JSON text into Value trees and back, leaving the lexing and the final writing to nlohmann.
 * Parsing checks the size, then feeds SAX events to a builder that attaches each value to the
 * innermost open container, so no nlohmann document is built and the depth limit stops the parse
 * as soon as it is crossed. Writing goes through a temporary nlohmann tree made by a recursion
 * with its own depth limit. Containers held by a Value are shared references, which the builder
 * relies on and which makes cycles possible.
 */
#include "engine/core/json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

namespace {

// Builds a Value straight from the SAX events, refusing input that nests too deep.
class ValueBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit ValueBuilder(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return put(Value()); }
    bool boolean(bool b) override { return put(Value(b)); }
    bool number_integer(number_integer_t n) override { return put(Value(std::int64_t{n})); }
    // Non-negative integers arrive here, negative ones in number_integer. Up to
    // 9223372036854775807 they stay exact as Int; anything larger becomes a double and may lose
    // its low digits.
    bool number_unsigned(number_unsigned_t n) override {
        if (n > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return put(Value(static_cast<double>(n)));
        return put(Value(static_cast<std::int64_t>(n)));
    }
    bool number_float(number_float_t d, const string_t&) override { return put(Value(d)); }
    bool string(string_t& s) override { return put(Value(std::move(s))); }
    bool binary(binary_t&) override { return fail("binary values are not JSON"); }

    bool start_object(std::size_t) override { return open(Value::object()); }
    bool key(string_t& k) override {
        // Held until the value arrives. One slot serves every depth, because open() attaches a
        // container under its key before any inner key can overwrite it.
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::list()); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        if (error_.empty())
            error_ = "at byte " + std::to_string(position) + ": " + shortMessage(ex.what());
        return false;
    }

    Value result() { return root_; }
    const std::string& error() const { return error_; }

private:
    static std::string shortMessage(std::string what) {
        // nlohmann prefixes "[json.exception.<kind>.<id>] " and, for syntax errors,
        // "parse error at line 1, column 2: ".
        if (const auto bracket = what.find("] "); bracket != std::string::npos)
            what.erase(0, bracket + 2);
        if (what.rfind("parse error", 0) == 0)
            if (const auto colon = what.rfind(": "); colon != std::string::npos)
                what.erase(0, colon + 2);
        return what;
    }

    // A false returned from a handler makes sax_parse stop at once; the stored message is how
    // parseJson learns the reason.
    bool fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    bool put(Value v) {
        // With no container open, the value is the root of the document: a bare scalar or the
        // outermost container.
        if (stack_.empty()) {
            root_ = std::move(v);
            return true;
        }
        Value& top = stack_.back();
        if (top.isList())
            top.push(std::move(v));
        else
            top.set(key_, std::move(v));
        return true;
    }

    bool open(Value container) {
        // The stack holds the containers already open, so with a limit of 64 the 64th still opens
        // (63 on the stack) and the 65th is refused.
        if (static_cast<int>(stack_.size()) >= maxDepth_)
            return fail("nesting deeper than " + std::to_string(maxDepth_) + " levels");
        Value copy = container;  // shared: the copy and the stack entry are one object
        // The container joins its parent while still empty; its members are added later through
        // the stack entry and show up in both.
        if (!put(std::move(copy))) return false;
        stack_.push_back(std::move(container));
        return true;
    }

    bool close() {
        // The parser reports an end only after its start, so the stack is not empty here. Nothing
        // is handed over, since open() attached the container already.
        stack_.pop_back();
        return true;
    }

    int maxDepth_;
    std::vector<Value> stack_;
    std::string key_;
    Value root_;
    std::string error_;
};

nlohmann::json toNlohmann(const Value& v, int depth, int maxDepth) {
    // The root has depth 0, and this check is what ends the recursion on a cycle: with maxDepth 8,
    // an object holding itself is written as nine nested objects, the innermost holding null.
    if (depth > maxDepth) return nullptr;
    switch (v.type()) {
        case Value::Type::Null:
            return nullptr;
        case Value::Type::Bool:
            return v.asBool();
        case Value::Type::Int:
            return v.asInt();
        case Value::Type::Double: {
            const double d = v.asNumber();
            if (!std::isfinite(d)) return nullptr;  // JSON has no NaN or infinity
            return d;
        }
        case Value::Type::String:
            return v.asString();
        case Value::Type::Array: {
            nlohmann::json out = nlohmann::json::array();
            for (const Value& item : *v.listPtr())
                out.push_back(toNlohmann(item, depth + 1, maxDepth));
            return out;
        }
        case Value::Type::Map: {
            nlohmann::json out = nlohmann::json::object();
            for (const auto& [k, item] : *v.objectPtr())
                out[k] = toNlohmann(item, depth + 1, maxDepth);
            return out;
        }
    }
    return nullptr;
}

}  // namespace

JsonResult parseJson(std::string_view text, const JsonLimits& limits) {
    JsonResult result;
    // Comes before any parsing, so an oversized text costs nothing more; one of exactly maxBytes
    // is accepted.
    if (text.size() > limits.maxBytes) {
        result.error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        return result;
    }
    ValueBuilder builder(limits.maxDepth);
    // The final true asks for strict parsing: text left over after the first complete value, as in
    // "{} x", is an error.
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder,
                                              nlohmann::json::input_format_t::json, true);
    if (!ok) {
        result.error = builder.error().empty() ? "not valid JSON" : builder.error();
        return result;
    }
    result.value = builder.result();
    return result;
}

// An indent of -1 writes everything on one line, and the false keeps non-ASCII characters as UTF-8
// instead of escaping them.
std::string toJson(const Value& value, bool pretty, int maxDepth) {
    // Invalid UTF-8 in a string is replaced rather than thrown on: a save must always be written.
    return toNlohmann(value, 0, maxDepth)
        .dump(pretty ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
