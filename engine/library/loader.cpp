#include "engine/library/loader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/json.h"

namespace engine {

namespace {

// Packages are downloaded, so every size is capped before anything is built from it.
constexpr std::size_t kMaxFileBytes = 32u * 1024 * 1024;
constexpr int kMaxJsonDepth = 32;
constexpr std::size_t kMaxSymbols = 10000;
constexpr std::size_t kMaxPictures = 10000;
constexpr std::size_t kMaxSounds = 10000;
constexpr std::size_t kMaxChildren = 5000;
constexpr std::size_t kMaxKeys = 10000;
constexpr std::size_t kMaxStops = 100000;
constexpr int kMaxFrames = 100000;
constexpr std::size_t kMaxNesting = 64;  // symbols inside symbols: building recurses once per level
// Placements of every frame counted through all nesting: a cap on what one symbol can build.
constexpr std::size_t kMaxBuiltObjects = 200000;
constexpr std::size_t kMaxNameLength = 256;
constexpr std::size_t kMaxPathLength = 1024;
constexpr std::size_t kMaxTextLength = 64 * 1024;

// A fault in one field; the caller that knows the symbol or picture adds where it is.
struct Fault {
    std::string field;
    std::string what;
};

[[noreturn]] void fail(std::string field, std::string what) {
    throw Fault{std::move(field), std::move(what)};
}

std::string join(const std::string& prefix, std::string_view key) {
    return prefix.empty() ? std::string(key) : prefix + "." + std::string(key);
}

std::string indexed(const std::string& prefix, std::size_t index) {
    return prefix + "[" + std::to_string(index) + "]";
}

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

const Object& objectOf(const Value& v, const std::string& field) {
    if (!v.isObject()) wrongType(field, "an object", v);
    return *v.objectPtr();
}

const List& listOf(const Value& v, const std::string& field, std::size_t maxItems) {
    if (!v.isList()) wrongType(field, "a list", v);
    if (v.listPtr()->size() > maxItems)
        fail(field, "more than " + std::to_string(maxItems) + " entries");
    return *v.listPtr();
}

double numberOf(const Value& v, const std::string& field) {
    if (!v.isNumber()) wrongType(field, "a number", v);
    const double d = v.asNumber();
    if (!std::isfinite(d)) fail(field, "the number is not finite");
    return d;
}

double numberOr(const Value& obj, std::string_view key, const std::string& prefix,
                double fallback) {
    return obj.has(key) ? numberOf(obj.get(key), join(prefix, key)) : fallback;
}

double positiveAt(const Value& obj, std::string_view key, const std::string& prefix) {
    if (!obj.has(key)) fail(join(prefix, key), "missing");
    const double d = numberOf(obj.get(key), join(prefix, key));
    if (d <= 0) fail(join(prefix, key), "must be greater than 0");
    return d;
}

int wholeNumberOf(const Value& v, const std::string& field, int lo, int hi) {
    if (!v.isNumber()) wrongType(field, "a whole number", v);
    const double d = v.isInt() ? static_cast<double>(v.asInt()) : v.asNumber();
    if (!std::isfinite(d) || d != std::floor(d)) fail(field, "expected a whole number");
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
    const std::string& s = stringOf(v, field, 16);
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    if (s.size() != 7 || s[0] != '#' || !std::all_of(s.begin() + 1, s.end(), hex))
        fail(field, "expected a colour \"#rrggbb\", found \"" + s + "\"");
    return static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
}

// Files come from packages downloaded later: they must stay inside the library's folder.
std::string relativeFileOf(const Value& v, const std::string& field,
                           std::initializer_list<std::string_view> extensions,
                           const FileExists& fileExists) {
    const std::string& path = stringOf(v, field, kMaxPathLength);
    if (path.empty()) fail(field, "the path is empty");
    for (const char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == ':')
            fail(field, "'" + path + "': use plain relative paths with '/' only");
    if (path.front() == '/') fail(field, "'" + path + "': absolute paths are not allowed");
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.compare(start, end - start, "..") == 0)
            fail(field, "'" + path + "': '..' is not allowed");
        start = end + 1;
    }
    const auto hasExtension = [&](std::string_view ext) {
        return path.size() > ext.size() &&
               path.compare(path.size() - ext.size(), ext.size(), ext) == 0;
    };
    if (std::none_of(extensions.begin(), extensions.end(), hasExtension)) {
        std::string allowed;
        for (const auto ext : extensions)
            allowed += (allowed.empty() ? "" : " or ") + std::string(ext);
        fail(field, "'" + path + "': the file must end in " + allowed);
    }
    if (!fileExists || !fileExists(path)) fail(field, "missing file '" + path + "'");
    return path;
}

// What the symbols being read may refer to.
struct Names {
    const LibraryData& data;
    std::set<std::string, std::less<>> symbols;
};

void readTransform(const Value& obj, const std::string& prefix, KeyState& state) {
    state.x = numberOr(obj, "x", prefix, state.x);
    state.y = numberOr(obj, "y", prefix, state.y);
    if (obj.has("scale"))
        state.scaleX = state.scaleY = numberOf(obj.get("scale"), join(prefix, "scale"));
    state.scaleX = numberOr(obj, "scaleX", prefix, state.scaleX);
    state.scaleY = numberOr(obj, "scaleY", prefix, state.scaleY);
    state.rotation = numberOr(obj, "rotation", prefix, state.rotation);
    state.alpha = numberOr(obj, "alpha", prefix, state.alpha);
}

TextDef readText(const Value& v, const std::string& field) {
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

RectDef readRect(const Value& v, const std::string& field) {
    objectOf(v, field);
    RectDef rect;
    rect.width = positiveAt(v, "width", field);
    rect.height = positiveAt(v, "height", field);
    if (v.has("color")) rect.color = colorOf(v.get("color"), join(field, "color"));
    rect.fillAlpha = numberOr(v, "alpha", field, 1);
    return rect;
}

void readContent(const Value& v, const std::string& field, const Names& names, Placement& p) {
    static constexpr std::string_view kKinds[] = {"symbol", "picture", "text", "rect"};
    const auto given = std::count_if(std::begin(kKinds), std::end(kKinds),
                                     [&](std::string_view kind) { return v.has(kind); });
    if (given != 1)
        fail(field, given == 0 ? "needs one of symbol, picture, text or rect"
                               : "has more than one of symbol, picture, text and rect");
    if (v.has("symbol")) {
        p.kind = Placement::Kind::Symbol;
        p.symbol = stringOf(v.get("symbol"), join(field, "symbol"), kMaxNameLength);
        if (!names.symbols.count(p.symbol))
            fail(join(field, "symbol"), "unknown symbol '" + p.symbol + "'");
    } else if (v.has("picture")) {
        p.kind = Placement::Kind::Picture;
        const std::string& name =
            stringOf(v.get("picture"), join(field, "picture"), kMaxNameLength);
        const auto it = names.data.pictures.find(name);
        if (it == names.data.pictures.end())
            fail(join(field, "picture"), "unknown picture '" + name + "'");
        p.picture = it->second;
    } else if (v.has("text")) {
        p.kind = Placement::Kind::Text;
        p.text = readText(v.get("text"), join(field, "text"));
    } else {
        p.kind = Placement::Kind::Rect;
        p.rect = readRect(v.get("rect"), join(field, "rect"));
    }
}

void readRange(const Value& v, const std::string& field, int frames, Placement& p) {
    p.firstFrame = 1;
    p.lastFrame = frames;
    if (!v.has("frames")) return;
    const Value& range = v.get("frames");
    const std::string rangeField = join(field, "frames");
    if (range.isNumber()) {
        p.firstFrame = p.lastFrame = wholeNumberOf(range, rangeField, 1, frames);
        return;
    }
    if (!range.isList() || range.size() != 2)
        fail(rangeField, "expected a frame or a list [first, last]");
    p.firstFrame = wholeNumberOf(range.at(0), rangeField, 1, frames);
    p.lastFrame = wholeNumberOf(range.at(1), rangeField, 1, frames);
    if (p.firstFrame > p.lastFrame)
        fail(rangeField, "the first frame " + std::to_string(p.firstFrame) +
                             " comes after the last " + std::to_string(p.lastFrame));
}

void readKeys(const Value& v, const std::string& field, Placement& p) {
    if (!v.has("keys")) return;
    const std::string keysField = join(field, "keys");
    const List& keys = listOf(v.get("keys"), keysField, kMaxKeys);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::string keyField = indexed(keysField, k);
        objectOf(keys[k], keyField);
        if (!keys[k].has("frame")) fail(join(keyField, "frame"), "missing");
        KeyState state = p.keys.back();  // unspecified values carry over from the key before
        state.frame =
            wholeNumberOf(keys[k].get("frame"), join(keyField, "frame"), p.firstFrame, p.lastFrame);
        if (state.frame <= p.keys.back().frame)
            fail(join(keyField, "frame"),
                 "frame " + std::to_string(state.frame) + " must come after frame " +
                     std::to_string(p.keys.back().frame) +
                     (k == 0 ? " where the placement starts" : " of the key before"));
        readTransform(keys[k], keyField, state);
        p.keys.push_back(state);
    }
}

Placement readPlacement(const Value& v, const std::string& field, int frames, const Names& names) {
    objectOf(v, field);
    Placement p;
    readContent(v, field, names, p);
    if (v.has("name")) {
        p.name = stringOf(v.get("name"), join(field, "name"), kMaxNameLength);
        checkName(p.name, join(field, "name"));
        if (p.name.find('.') != std::string::npos)
            fail(join(field, "name"), "an instance name cannot hold '.', which separates paths");
    }
    readRange(v, field, frames, p);
    KeyState base;
    base.frame = p.firstFrame;
    readTransform(v, field, base);
    p.keys.push_back(base);
    p.visible = boolOr(v, "visible", field, true);
    readKeys(v, field, p);
    return p;
}

// Unnamed placements get "instanceN", skipping numbers whose name the symbol already uses.
void nameUnnamed(std::vector<Placement>& placements, const std::vector<bool>& named) {
    std::set<std::string, std::less<>> taken;
    for (std::size_t i = 0; i < placements.size(); ++i)
        if (named[i]) taken.insert(placements[i].name);
    int next = 1;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        if (named[i]) continue;
        while (taken.count("instance" + std::to_string(next))) ++next;
        placements[i].name = "instance" + std::to_string(next++);
    }
}

// One name may stand on several screens, but never twice on one frame.
void checkDuplicateNames(const std::vector<Placement>& placements) {
    std::map<std::string_view, std::vector<std::size_t>> byName;
    for (std::size_t i = 0; i < placements.size(); ++i) byName[placements[i].name].push_back(i);
    for (const auto& [name, slots] : byName) {
        for (std::size_t a = 0; a < slots.size(); ++a)
            for (std::size_t b = a + 1; b < slots.size(); ++b) {
                const Placement& first = placements[slots[a]];
                const Placement& second = placements[slots[b]];
                if (first.firstFrame <= second.lastFrame && second.firstFrame <= first.lastFrame)
                    fail(indexed("children", slots[b]) + ".name",
                         "duplicate names: '" + std::string(name) + "' is also children[" +
                             std::to_string(slots[a]) + "] on frames " +
                             std::to_string(std::max(first.firstFrame, second.firstFrame)) + ".." +
                             std::to_string(std::min(first.lastFrame, second.lastFrame)));
            }
    }
}

void readLabels(const Value& v, SymbolDef& def) {
    if (!v.has("labels")) return;
    std::map<int, std::string> byFrame;
    for (const auto& [name, frame] : objectOf(v.get("labels"), "labels")) {
        const std::string field = join("labels", name);
        checkName(name, name.empty() ? "labels" : field);
        const int f = wholeNumberOf(frame, field, 1, def.frames);
        const auto [it, fresh] = byFrame.emplace(f, name);
        if (!fresh)
            fail(field, "two labels on frame " + std::to_string(f) + ": '" + it->second +
                            "' and '" + name + "'");
    }
    for (const auto& [frame, name] : byFrame) def.labels.push_back({name, frame});
}

void readStops(const Value& v, SymbolDef& def) {
    if (!v.has("stops")) return;
    const List& stops = listOf(v.get("stops"), "stops", kMaxStops);
    for (std::size_t i = 0; i < stops.size(); ++i)
        def.stops.push_back(wholeNumberOf(stops[i], indexed("stops", i), 1, def.frames));
    std::sort(def.stops.begin(), def.stops.end());
    def.stops.erase(std::unique(def.stops.begin(), def.stops.end()), def.stops.end());
}

SymbolPtr readSymbol(const std::string& className, const Value& v, const Names& names) {
    objectOf(v, "");
    auto def = std::make_shared<SymbolDef>();
    def->className = className;
    if (v.has("frames")) def->frames = wholeNumberOf(v.get("frames"), "frames", 1, kMaxFrames);
    readLabels(v, *def);
    readStops(v, *def);
    def->button = boolOr(v, "button", "", false);
    if (v.has("clip")) {
        const Value& clip = v.get("clip");
        objectOf(clip, "clip");
        def->clip = Rect{numberOr(clip, "x", "clip", 0), numberOr(clip, "y", "clip", 0),
                         positiveAt(clip, "width", "clip"), positiveAt(clip, "height", "clip")};
    }
    if (v.has("children")) {
        const List& children = listOf(v.get("children"), "children", kMaxChildren);
        std::vector<bool> named;
        for (std::size_t i = 0; i < children.size(); ++i) {
            def->placements.push_back(
                readPlacement(children[i], indexed("children", i), def->frames, names));
            named.push_back(children[i].has("name"));
        }
        nameUnnamed(def->placements, named);
        checkDuplicateNames(def->placements);
    }
    return def;
}

// A fault with the symbol (or picture, or sound) it belongs to.
struct LocatedFault {
    std::string where;
    Fault fault;
};

// Building a symbol builds its children: a symbol inside itself would never end, and a very
// deep chain would exhaust the stack.
class NestingCheck {
public:
    explicit NestingCheck(const LibraryData& data) : data_(data) {}

    void run() {
        for (const auto& [name, def] : data_.symbols) visit(*def);
    }

private:
    // The levels of nesting from this symbol down (1 when it holds no symbol).
    std::size_t visit(const SymbolDef& def) {
        if (const auto known = heights_.find(def.className); known != heights_.end())
            return known->second;
        path_.push_back(def.className);
        std::size_t height = 1;
        std::size_t built = 1;
        for (std::size_t i = 0; i < def.placements.size(); ++i) {
            const Placement& p = def.placements[i];
            if (p.kind != Placement::Kind::Symbol) continue;
            const std::string field = indexed("children", i) + ".symbol";
            const auto onPath = std::find(path_.begin(), path_.end(), p.symbol);
            if (onPath != path_.end()) {
                std::string chain;
                for (auto it = onPath; it != path_.end(); ++it) chain += *it + " -> ";
                throw located(def, field,
                              "'" + p.symbol + "' contains itself: " + chain + p.symbol);
            }
            const std::string tooDeep =
                "symbols nest more than " + std::to_string(kMaxNesting) + " levels deep";
            if (path_.size() >= kMaxNesting) throw located(def, field, tooDeep);
            const std::size_t below = visit(*data_.symbols.at(p.symbol));
            if (path_.size() + below > kMaxNesting) throw located(def, field, tooDeep);
            height = std::max(height, below + 1);
            built += sizes_.at(p.symbol);
            if (built > kMaxBuiltObjects)
                throw located(def, field,
                              "builds more than " + std::to_string(kMaxBuiltObjects) + " objects");
        }
        built +=
            std::count_if(def.placements.begin(), def.placements.end(),
                          [](const Placement& p) { return p.kind != Placement::Kind::Symbol; });
        if (built > kMaxBuiltObjects)
            throw located(def, "children",
                          "builds more than " + std::to_string(kMaxBuiltObjects) + " objects");
        path_.pop_back();
        heights_.emplace(def.className, height);
        sizes_.emplace(def.className, built);
        return height;
    }

    static LocatedFault located(const SymbolDef& def, std::string field, std::string what) {
        return {"symbol '" + def.className + "'", {std::move(field), std::move(what)}};
    }

    const LibraryData& data_;
    std::vector<std::string> path_;
    std::map<std::string, std::size_t, std::less<>> heights_;
    std::map<std::string, std::size_t, std::less<>> sizes_;  // objects one instance can build
};

void readPictures(const Value& root, const FileExists& fileExists, LibraryData& data) {
    if (!root.has("pictures")) return;
    const Object& pictures = objectOf(root.get("pictures"), "pictures");
    if (pictures.size() > kMaxPictures)
        fail("pictures", "more than " + std::to_string(kMaxPictures) + " entries");
    for (const auto& [name, v] : pictures) {
        try {
            checkName(name, "name");
            objectOf(v, "");
            auto def = std::make_shared<PictureDef>();
            def->name = name;
            if (!v.has("file")) fail("file", "missing");
            def->file = relativeFileOf(v.get("file"), "file", {".svg", ".png"}, fileExists);
            def->width = positiveAt(v, "width", "");
            def->height = positiveAt(v, "height", "");
            data.pictures.emplace(name, std::move(def));
        } catch (Fault& fault) {
            throw LocatedFault{"picture '" + name + "'", std::move(fault)};
        }
    }
}

void readSounds(const Value& root, const FileExists& fileExists, LibraryData& data) {
    if (!root.has("sounds")) return;
    const Object& sounds = objectOf(root.get("sounds"), "sounds");
    if (sounds.size() > kMaxSounds)
        fail("sounds", "more than " + std::to_string(kMaxSounds) + " entries");
    for (const auto& [name, v] : sounds) {
        try {
            checkName(name, "name");
            data.sounds.emplace(name, relativeFileOf(v, "file", {".wav", ".ogg"}, fileExists));
        } catch (Fault& fault) {
            throw LocatedFault{"sound '" + name + "'", std::move(fault)};
        }
    }
}

void readSymbols(const Value& root, LibraryData& data) {
    if (!root.has("symbols")) return;
    const Object& symbols = objectOf(root.get("symbols"), "symbols");
    if (symbols.size() > kMaxSymbols)
        fail("symbols", "more than " + std::to_string(kMaxSymbols) + " entries");
    Names names{data, {}};
    for (const auto& [name, _] : symbols) names.symbols.insert(name);
    for (const auto& [name, v] : symbols) {
        try {
            checkName(name, "name");
            data.symbols.emplace(name, readSymbol(name, v, names));
        } catch (Fault& fault) {
            throw LocatedFault{"symbol '" + name + "'", std::move(fault)};
        }
    }
    NestingCheck(data).run();
}

std::string message(std::string_view fileName, const std::string& where, const Fault& fault) {
    std::string out(fileName);
    if (!where.empty()) out += ": " + where;
    if (!fault.field.empty()) out += ": " + fault.field;
    return out + ": " + fault.what;
}

}  // namespace

LibraryLoad parseLibrary(std::string_view text, std::string_view fileName,
                         const std::filesystem::path& baseDir, const FileExists& fileExists) {
    LibraryLoad load;
    try {
        if (text.size() > kMaxFileBytes) {
            load.error =
                std::string(fileName) + ": larger than " + std::to_string(kMaxFileBytes) + " bytes";
            return load;
        }
        const JsonResult json =
            parseJson(text, {.maxBytes = kMaxFileBytes, .maxDepth = kMaxJsonDepth});
        if (!json.value) {
            load.error = std::string(fileName) + ": not valid JSON: " + json.error;
            return load;
        }
        const Value& root = *json.value;
        if (!root.isObject())
            fail("", std::string("expected an object at the top, found ") + typeName(root));
        LibraryData data;
        data.baseDir = baseDir;
        readPictures(root, fileExists, data);
        readSounds(root, fileExists, data);
        readSymbols(root, data);
        load.data = std::move(data);
    } catch (const LocatedFault& located) {
        load.error = message(fileName, located.where, located.fault);
    } catch (const Fault& fault) {
        load.error = message(fileName, "", fault);
    } catch (const std::exception& e) {
        load.error = std::string(fileName) + ": could not be read: " + e.what();
    }
    if (!load.error.empty()) load.data.reset();
    return load;
}

LibraryLoad loadLibraryFile(const std::filesystem::path& file) {
    const std::string fileName = file.string();
    LibraryLoad load;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        load.error = fileName + ": cannot be read: not a file";
        return load;
    }
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileBytes) {
        load.error = fileName + (ec ? ": cannot be read: " + ec.message()
                                    : ": larger than " + std::to_string(kMaxFileBytes) + " bytes");
        return load;
    }
    std::string text;
    try {
        std::ifstream in(file, std::ios::binary);
        text.resize(static_cast<std::size_t>(size));
        if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
            load.error = fileName + ": cannot be read";
            return load;
        }
    } catch (const std::exception& e) {
        load.error = fileName + ": cannot be read: " + e.what();
        return load;
    }
    const std::filesystem::path baseDir = file.has_parent_path() ? file.parent_path() : ".";
    return parseLibrary(text, fileName, baseDir, [baseDir](const std::string& relativePath) {
        std::error_code exists;
        return std::filesystem::is_regular_file(baseDir / relativePath, exists);
    });
}

}  // namespace engine
