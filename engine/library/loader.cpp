/*
 * Turns the JSON text of a library into a LibraryData, or into one line of error text. Pictures,
 * sounds and translation tables are read before the symbols, because children and captions are
 * looked up in them while a symbol is read. The readers throw a Fault with a field path relative
 * to their entry; the loop over a section adds which entry it was, and parseLibrary catches both
 * kinds and builds the message. Once the symbols are all in, a walk through their nesting refuses
 * cycles, deep chains and oversized builds. Reading from disk is a thin layer on top that supplies
 * the text and a check for files beside it.
 */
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
#include "engine/library/fields.h"

namespace engine {

namespace {

using namespace fields;

// Packages are downloaded, so every size is capped before anything is built from it.
constexpr std::size_t kMaxFileBytes = 32u * 1024 * 1024;
// Handed to the JSON parser together with the byte cap, so deeper brackets are refused during
// parsing, before a reader here sees a value.
constexpr int kMaxJsonDepth = 32;
constexpr std::size_t kMaxSymbols = 10000;
constexpr std::size_t kMaxPictures = 10000;
constexpr std::size_t kMaxSounds = 10000;
constexpr std::size_t kMaxChildren = 5000;
constexpr std::size_t kMaxKeys = 10000;
// Counted before repeated stops are merged: 100001 equal stops are refused although they would
// shrink to one.
constexpr std::size_t kMaxStops = 100000;
constexpr int kMaxFrames = 100000;
constexpr std::size_t kMaxNesting = 64;  // symbols inside symbols: building recurses once per level
// Placements of every frame counted through all nesting: a cap on what one symbol can build.
constexpr std::size_t kMaxBuiltObjects = 200000;

// What the symbols being read may refer to.
struct Names;

// A translation table: a row per caption, a column per language (or any other choice).
struct Table {
    // Column i belongs to text i of a row. readTable keeps each row exactly as long as this list,
    // so readCaption can index a row by column without a check.
    std::vector<std::string> columns;
    std::map<std::string, std::vector<std::string>, std::less<>> rows;
};
using Tables = std::map<std::string, Table, std::less<>>;

// Passed down while symbols are read and dropped afterwards. It borrows data and tables, so both
// have to outlive it. The set of names is complete before the first symbol is read, while
// data.symbols is still growing, so references are checked against the set.
struct Names {
    const LibraryData& data;
    std::set<std::string, std::less<>> symbols;
    const Tables& tables;
};

// A caption gets one frame per column, so this also bounds its frames, far below kMaxFrames.
constexpr std::size_t kMaxColumns = 100;
constexpr std::size_t kMaxRows = 10000;

// Field paths here start inside the table; readTables adds the table's name. Columns come before
// rows because each row is measured against them.
Table readTable(const Value& v) {
    objectOf(v, "");
    Table table;
    if (!v.has("columns")) fail("columns", "missing");
    const List& columns = listOf(v.get("columns"), "columns", kMaxColumns);
    // Without a column a caption would end up with 0 frames, while frames are counted from 1.
    if (columns.empty()) fail("columns", "a table needs at least one column");
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string field = indexed("columns", i);
        const std::string& name = stringOf(columns[i], field, kMaxNameLength);
        checkName(name, field);
        // Column names become frame labels, so a repeated one would put the same label on two
        // frames.
        if (!seen.insert(name).second) fail(field, "the column '" + name + "' is there twice");
        table.columns.push_back(name);
    }
    if (!v.has("rows")) fail("rows", "missing");
    const Object& rows = objectOf(v.get("rows"), "rows");
    if (rows.size() > kMaxRows) fail("rows", "more than " + std::to_string(kMaxRows) + " entries");
    for (const auto& [key, cells] : rows) {
        const std::string field = join("rows", key);
        checkName(key, field);
        const List& texts = listOf(cells, field, kMaxColumns);
        // A short row would have readCaption index past its end; a long one would hold texts that
        // no column shows.
        if (texts.size() != table.columns.size())
            fail(field, std::to_string(texts.size()) + " texts for " +
                            std::to_string(table.columns.size()) + " columns");
        auto& row = table.rows[key];
        for (std::size_t i = 0; i < texts.size(); ++i)
            row.push_back(stringOf(texts[i], indexed(field, i), kMaxTextLength));
    }
    return table;
}

// A caption symbol has one frame per column of its table, labelled with the column's name and
// showing that column's text of its row in a text field named "caption".
void readCaption(const Value& v, const Tables& tables, SymbolDef& def) {
    const Value& caption = v.get("caption");
    objectOf(caption, "caption");
    // readSymbol reads "frames" after the caption, so a count given there would replace the number
    // of columns and break the match between frames and texts.
    if (v.has("frames") || v.has("labels"))
        fail("caption", "a caption takes its frames and labels from its table");
    if (!caption.has("table")) fail("caption.table", "missing");
    const std::string& tableName = stringOf(caption.get("table"), "caption.table", kMaxNameLength);
    const auto table = tables.find(tableName);
    if (table == tables.end()) fail("caption.table", "unknown table '" + tableName + "'");
    if (!caption.has("row")) fail("caption.row", "missing");
    const std::string& rowName = stringOf(caption.get("row"), "caption.row", kMaxNameLength);
    const auto row = table->second.rows.find(rowName);
    if (row == table->second.rows.end())
        fail("caption.row", "table '" + tableName + "' has no row '" + rowName + "'");
    // A text given inside the style is replaced below by the table's text; the rest of the style
    // applies to each column.
    const TextDef style =
        caption.has("text") ? readText(caption.get("text"), "caption.text") : TextDef{};
    // One transform serves all columns: the loop changes its frame number and copies it into each
    // placement, so the caption stands in the same place in each language.
    KeyState at;
    readTransform(caption, "caption", at);
    const auto& columns = table->second.columns;
    def.frames = static_cast<int>(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int frame = static_cast<int>(i) + 1;
        def.labels.push_back({columns[i], frame});
        Placement p;
        p.kind = Placement::Kind::Text;
        p.name = "caption";
        p.text = style;
        p.text.text = row->second[i];
        // Each text covers a single frame, which lets all of them share the name "caption" without
        // tripping checkDuplicateNames: with two columns the ranges are 1..1 and 2..2.
        p.firstFrame = p.lastFrame = frame;
        at.frame = frame;
        p.keys.push_back(at);
        def.placements.push_back(std::move(p));
    }
}

// Exactly one kind must be present, so after the count the last branch can only be a rect. A
// symbol is kept by name, since its definition may not have been read yet; a picture is kept as a
// shared pointer to the definition readPictures made.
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

// Both ends are inclusive. In a symbol of 20 frames, no "frames" gives 1..20, the number 3 gives
// 3..3 and [4, 20] gives 4..20.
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

// Needs p.keys to hold the base key already and the frame range to be set: the first listed key
// builds on that base, and each key must lie inside the range.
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
        // Keeps the frames of p.keys strictly rising. For the first listed key the one before is
        // the base key, so a placement on 2..9 can have its next key on frame 3 at the earliest.
        if (state.frame <= p.keys.back().frame)
            fail(join(keyField, "frame"),
                 "frame " + std::to_string(state.frame) + " must come after frame " +
                     std::to_string(p.keys.back().frame) +
                     (k == 0 ? " where the placement starts" : " of the key before"));
        readTransform(keys[k], keyField, state);
        p.keys.push_back(state);
    }
}

// The order matters: the range gives the base key its frame, and the base key has to be in place
// before readKeys extends the list. Visibility belongs to the whole placement, not to a key.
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
    // All given names are collected before the first one is made up, so a named child late in the
    // list still blocks its number for an unnamed child before it.
    std::set<std::string, std::less<>> taken;
    for (std::size_t i = 0; i < placements.size(); ++i)
        if (named[i]) taken.insert(placements[i].name);
    // Moves only upwards, so made-up names differ from each other without being added to the set.
    // With "instance2" taken, two unnamed children become "instance1" and "instance3".
    int next = 1;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        if (named[i]) continue;
        while (taken.count("instance" + std::to_string(next))) ++next;
        placements[i].name = "instance" + std::to_string(next++);
    }
}

// One name may stand on several screens, but never twice on one frame.
void checkDuplicateNames(const std::vector<Placement>& placements) {
    // The keys are views into the placements' own names, so the placements must not change while
    // this map is in use.
    std::map<std::string_view, std::vector<std::size_t>> byName;
    for (std::size_t i = 0; i < placements.size(); ++i) byName[placements[i].name].push_back(i);
    for (const auto& [name, slots] : byName) {
        for (std::size_t a = 0; a < slots.size(); ++a)
            for (std::size_t b = a + 1; b < slots.size(); ++b) {
                const Placement& first = placements[slots[a]];
                const Placement& second = placements[slots[b]];
                // Two inclusive ranges meet when each starts no later than the other ends. 3..5
                // and 5..9 meet, and the later start with the earlier end gives the shared frames
                // 5..5; 3..3 and 4..20 do not meet.
                if (first.firstFrame <= second.lastFrame && second.firstFrame <= first.lastFrame)
                    fail(indexed("children", slots[b]) + ".name",
                         "duplicate names: '" + std::string(name) + "' is also children[" +
                             std::to_string(slots[a]) + "] on frames " +
                             std::to_string(std::max(first.firstFrame, second.firstFrame)) + ".." +
                             std::to_string(std::min(first.lastFrame, second.lastFrame)));
            }
    }
}

// Collecting by frame number both catches two labels on one frame and leaves def.labels in frame
// order, whatever order the file has: inst 11, start 1, end 20 become start, inst, end.
void readLabels(const Value& v, SymbolDef& def) {
    if (!v.has("labels")) return;
    std::map<int, std::string> byFrame;
    for (const auto& [name, frame] : objectOf(v.get("labels"), "labels")) {
        const std::string field = join("labels", name);
        // Joining an empty name would leave a path that ends in nothing, so the fault then names
        // the whole "labels" field.
        checkName(name, name.empty() ? "labels" : field);
        const int f = wholeNumberOf(frame, field, 1, def.frames);
        // emplace leaves an existing entry alone, so on a clash the iterator still holds the first
        // label for the message.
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
    // unique drops equal neighbours only, hence the sort first: 10, 1, 10 becomes 1, 10, 10 and
    // then 1, 10.
    std::sort(def.stops.begin(), def.stops.end());
    def.stops.erase(std::unique(def.stops.begin(), def.stops.end()), def.stops.end());
}

// The frame count has to be settled first, from the caption or from "frames", because labels,
// stops and children are range-checked against it. The result is returned as a shared definition,
// and nesting is left to NestingCheck, which needs the other symbols too.
SymbolPtr readSymbol(const std::string& className, const Value& v, const Names& names) {
    objectOf(v, "");
    auto def = std::make_shared<SymbolDef>();
    def->className = className;
    if (v.has("caption")) readCaption(v, names.tables, *def);
    // When absent, the count stays as the caption set it or as SymbolDef starts out.
    if (v.has("frames")) def->frames = wholeNumberOf(v.get("frames"), "frames", 1, kMaxFrames);
    readLabels(v, *def);
    readStops(v, *def);
    def->button = boolOr(v, "button", "", false);
    if (v.has("clip")) {
        const Value& clip = v.get("clip");
        objectOf(clip, "clip");
        // The corner defaults to 0, 0, but an area is required: width and height must be given and
        // be greater than 0.
        def->clip = Rect{numberOr(clip, "x", "clip", 0), numberOr(clip, "y", "clip", 0),
                         positiveAt(clip, "width", "clip"), positiveAt(clip, "height", "clip")};
    }
    // Caption texts were placed first; the children go below them.
    std::vector<Placement> captions = std::move(def->placements);
    // A moved-from vector has no promised content, so it is emptied explicitly. Children must
    // start at slot 0, since messages here and in NestingCheck use the slot as the index in
    // "children".
    def->placements.clear();
    if (v.has("children")) {
        const List& children = listOf(v.get("children"), "children", kMaxChildren);
        std::vector<bool> named;
        for (std::size_t i = 0; i < children.size(); ++i) {
            def->placements.push_back(
                readPlacement(children[i], indexed("children", i), def->frames, names));
            named.push_back(children[i].has("name"));
        }
        // Has to run before the captions are appended, while the flags in named still match the
        // placements one to one.
        nameUnnamed(def->placements, named);
    }
    for (auto& caption : captions) def->placements.push_back(std::move(caption));
    // Runs on the merged list, so a child named "caption" that shares a frame with a caption text
    // is refused too.
    checkDuplicateNames(def->placements);
    return def;
}

// A fault with the symbol (or picture, or sound) it belongs to.
struct LocatedFault {
    // Ready for the message, such as "symbol 'Main'"; the field inside the fault is relative to
    // it.
    std::string where;
    Fault fault;
};

// Building a symbol builds its children: a symbol inside itself would never end, and a very
// deep chain would exhaust the stack.
class NestingCheck {
public:
    explicit NestingCheck(const LibraryData& data) : data_(data) {}

    // Starts from each symbol in turn, since one that nothing else holds would not be reached
    // otherwise. Finished symbols return at once, so shared ones are walked only once.
    void run() {
        for (const auto& [name, def] : data_.symbols) visit(*def);
    }

private:
    // The levels of nesting from this symbol down (1 when it holds no symbol).
    std::size_t visit(const SymbolDef& def) {
        // A finished symbol has had everything below it walked without finding a cycle, so it
        // cannot lead back to the current path and its height can be reused.
        if (const auto known = heights_.find(def.className); known != heights_.end())
            return known->second;
        path_.push_back(def.className);
        std::size_t height = 1;
        std::size_t built = 1;
        for (std::size_t i = 0; i < def.placements.size(); ++i) {
            const Placement& p = def.placements[i];
            if (p.kind != Placement::Kind::Symbol) continue;
            const std::string field = indexed("children", i) + ".symbol";
            // Must come before the recursion, which would not end on a cycle. If A holds B and B
            // holds A, the path is A, B when A turns up again, and the message reads A -> B -> A.
            const auto onPath = std::find(path_.begin(), path_.end(), p.symbol);
            if (onPath != path_.end()) {
                std::string chain;
                for (auto it = onPath; it != path_.end(); ++it) chain += *it + " -> ";
                throw located(def, field,
                              "'" + p.symbol + "' contains itself: " + chain + p.symbol);
            }
            const std::string tooDeep =
                "symbols nest more than " + std::to_string(kMaxNesting) + " levels deep";
            // Tested before going down, so this walk's own recursion stays within the limit as
            // well.
            if (path_.size() >= kMaxNesting) throw located(def, field, tooDeep);
            const std::size_t below = visit(*data_.symbols.at(p.symbol));
            // Catches a child whose height was already known and which therefore returned without
            // walking: a path of 10 symbols above a known child of height 60 makes 70 levels.
            if (path_.size() + below > kMaxNesting) throw located(def, field, tooDeep);
            height = std::max(height, below + 1);
            built += sizes_.at(p.symbol);
            // Tested after each child, so the sum is stopped soon after it crosses the cap. If Row
            // counts 501 (itself and 500 rects), 399 of them in one symbol give 199900 and the
            // 400th gives 200401, which is refused.
            if (built > kMaxBuiltObjects)
                throw located(def, field,
                              "builds more than " + std::to_string(kMaxBuiltObjects) + " objects");
        }
        // Pictures, texts and rects count one each. They are added after the loop, so the cap is
        // tested once more.
        built +=
            std::count_if(def.placements.begin(), def.placements.end(),
                          [](const Placement& p) { return p.kind != Placement::Kind::Symbol; });
        if (built > kMaxBuiltObjects)
            throw located(def, "children",
                          "builds more than " + std::to_string(kMaxBuiltObjects) + " objects");
        // Skipped when a fault is thrown, which does no harm because the fault ends the whole
        // check.
        path_.pop_back();
        heights_.emplace(def.className, height);
        sizes_.emplace(def.className, built);
        return height;
    }

    static LocatedFault located(const SymbolDef& def, std::string field, std::string what) {
        return {"symbol '" + def.className + "'", {std::move(field), std::move(what)}};
    }

    const LibraryData& data_;
    // The symbols being visited, from the one run() started with down to the current one; its
    // length is the current depth.
    std::vector<std::string> path_;
    // Filled together with sizes_ when a symbol is finished, so a symbol found here has its size
    // there too.
    std::map<std::string, std::size_t, std::less<>> heights_;
    std::map<std::string, std::size_t, std::less<>> sizes_;  // objects one instance can build
};

// The cap is tested outside the loop and reported without an entry name; a fault inside the loop
// gets the picture's name added. The size is taken from the library's JSON and must be positive.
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

// Unlike a picture, a sound is just its path as a string; "file" serves as the field name in
// messages.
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

// Tables live only while the library is read and are not part of LibraryData: readCaption copies
// the texts it needs into placements.
Tables readTables(const Value& root) {
    Tables tables;
    if (!root.has("tables")) return tables;
    for (const auto& [name, v] : objectOf(root.get("tables"), "tables")) {
        try {
            checkName(name, "name");
            tables.emplace(name, readTable(v));
        } catch (Fault& fault) {
            throw LocatedFault{"table '" + name + "'", std::move(fault)};
        }
    }
    return tables;
}

void readSymbols(const Value& root, const Tables& tables, LibraryData& data) {
    if (!root.has("symbols")) return;
    const Object& symbols = objectOf(root.get("symbols"), "symbols");
    if (symbols.size() > kMaxSymbols)
        fail("symbols", "more than " + std::to_string(kMaxSymbols) + " entries");
    Names names{data, {}, tables};
    // All names go in before the first symbol is read, so a symbol may hold one that is read after
    // it.
    for (const auto& [name, _] : symbols) names.symbols.insert(name);
    for (const auto& [name, v] : symbols) {
        try {
            checkName(name, "name");
            data.symbols.emplace(name, readSymbol(name, v, names));
        } catch (Fault& fault) {
            throw LocatedFault{"symbol '" + name + "'", std::move(fault)};
        }
    }
    // Waits until the last symbol is stored, because the walk looks up each child's definition by
    // name.
    NestingCheck(data).run();
}

// Empty parts are left out together with their separator, so a fault at the top of the file gives
// just the file name and what is wrong.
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
        // Filled locally and moved into the result as the last step, so a fault thrown on the way
        // leaves the result without data.
        LibraryData data;
        data.baseDir = baseDir;
        readPictures(root, fileExists, data);
        readSounds(root, fileExists, data);
        readSymbols(root, readTables(root), data);
        load.data = std::move(data);
    } catch (const LocatedFault& located) {
        load.error = message(fileName, located.where, located.fault);
    } catch (const Fault& fault) {
        load.error = message(fileName, "", fault);
    } catch (const std::exception& e) {
        load.error = std::string(fileName) + ": could not be read: " + e.what();
    }
    // Keeps the rule that an error and data are not returned together.
    if (!load.error.empty()) load.data.reset();
    return load;
}

// The file system calls take an error code instead of throwing, so failures there become an error
// text like the others.
LibraryLoad loadLibraryFile(const std::filesystem::path& file) {
    const std::string fileName = file.string();
    LibraryLoad load;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        load.error = fileName + ": cannot be read: not a file";
        return load;
    }
    const auto size = std::filesystem::file_size(file, ec);
    // The error is tested along with the size, whose value means nothing after a failure. Testing
    // the size here also keeps an oversized file from being loaded into memory.
    if (ec || size > kMaxFileBytes) {
        load.error = fileName + (ec ? ": cannot be read: " + ec.message()
                                    : ": larger than " + std::to_string(kMaxFileBytes) + " bytes");
        return load;
    }
    std::string text;
    try {
        std::ifstream in(file, std::ios::binary);
        text.resize(static_cast<std::size_t>(size));
        // A read that yields fewer bytes than the size asked for counts as failed, so a file that
        // shrank since it was measured is refused rather than parsed with a blank tail.
        if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
            load.error = fileName + ": cannot be read";
            return load;
        }
    } catch (const std::exception& e) {
        load.error = fileName + ": cannot be read: " + e.what();
        return load;
    }
    // A bare file name has an empty parent path; "." makes the folder explicit.
    const std::filesystem::path baseDir = file.has_parent_path() ? file.parent_path() : ".";
    return parseLibrary(text, fileName, baseDir, [baseDir](const std::string& relativePath) {
        // With an error code the test does not throw: a path that cannot be examined counts as not
        // there.
        std::error_code exists;
        return std::filesystem::is_regular_file(baseDir / relativePath, exists);
    });
}

}  // namespace engine
