/*
 * Converts between a list of entries, each a path with its bytes, and one package: a header, a
 * JSON index, then the entries' bytes end to end. readArchive checks the header, has readIndex
 * check the index, and copies entries out only when the layout fits exactly. writeArchive builds
 * that layout and reads it back through readArchive, so both directions keep the same rules.
 * readFolder and extractArchive connect entries with the disk, and entryPathError is the path rule
 * they share with the index.
 */
#include "level_package/package_archive.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

#include "engine/core/json.h"
#include "engine/core/value.h"

namespace level_package {
namespace {

// Least significant byte first, whatever the machine's own order: the bytes 01 02 00 00 give 2 *
// 256 + 1 = 513. The caller must make sure that four bytes exist from at.
std::uint32_t readU32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

// The inverse of readU32: 513 is written as 01 02 00 00.
void writeU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
}

// The cast keeps a negative char out of isalnum, whose behaviour is undefined for such values.
bool allowedChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A whole number in [0, max] (5 and 5.0 alike), or nothing.
std::optional<std::size_t> wholeNumber(const engine::Value& v, std::size_t max) {
    // Integers are compared as integers. The sign is tested first, since a negative value cast to
    // unsigned would become huge.
    if (v.isInt()) {
        const std::int64_t i = v.asInt();
        if (i < 0 || static_cast<std::uint64_t>(i) > max) return std::nullopt;
        return static_cast<std::size_t>(i);
    }
    if (v.isDouble()) {
        const double d = v.asNumber();
        // The first test is negated so that NaN fails it as well. The cast to int64 is tried only
        // after the range has been checked; 7.5 is cut to 7, differs and gives nothing.
        if (!(d >= 0) || d > static_cast<double>(max) ||
            d != static_cast<double>(static_cast<std::int64_t>(d)))
            return std::nullopt;
        return static_cast<std::size_t>(d);
    }
    return std::nullopt;
}

struct IndexRow {
    std::string path;
    std::size_t offset = 0, size = 0;
};

// The names in a list of entries clash: the same path (in any case, since some file systems
// ignore case) or a file that another entry needs as its folder.
std::string clashError(const std::vector<std::string>& paths) {
    // The folders are gathered in full before the second loop compares them, so the order of the
    // entries does not matter: "Art/a.png" records the folder "art", and an entry "art" clashes
    // whether it comes earlier or later.
    std::set<std::string> files, folders;
    for (const std::string& p : paths) {
        const std::string key = lower(p);
        if (!files.insert(key).second) return "duplicate entry '" + p + "'";
        // Records every parent: "a/b/c.png" adds "a" and "a/b".
        for (std::size_t slash = key.find('/'); slash != std::string::npos;
             slash = key.find('/', slash + 1))
            folders.insert(key.substr(0, slash));
    }
    for (const std::string& p : paths)
        if (folders.count(lower(p))) return "entry '" + p + "' is also the folder of another entry";
    return "";
}

// Returns "" when the index holds, with rows in index order. On an error rows may already be
// partly filled, so the caller must drop them.
std::string readIndex(std::string_view text, const ArchiveLimits& limits,
                      std::vector<IndexRow>& rows) {
    engine::JsonLimits jl;
    jl.maxBytes = limits.maxIndexBytes;
    jl.maxDepth = limits.maxIndexDepth;
    const engine::JsonResult parsed = engine::parseJson(text, jl);
    if (!parsed.value) return "index: " + parsed.error;
    const engine::Value& index = *parsed.value;
    // Comparing the whole key list refuses a missing "entries" and an extra key in one test.
    if (!index.isObject() || index.keys() != std::vector<std::string>{"entries"})
        return "index: must be an object holding only \"entries\"";
    const engine::Value& list = index.get("entries");
    if (!list.isList()) return "index: entries: must be a list";
    if (list.size() > limits.maxEntries)
        return "index: entries: " + std::to_string(list.size()) + " entries, at most " +
               std::to_string(limits.maxEntries) + " allowed";
    for (std::size_t i = 0; i < list.size(); ++i) {
        const engine::Value& e = list.at(i);
        const std::string where = "index: entries[" + std::to_string(i) + "]";
        if (!e.isObject()) return where + ": must be an object";
        for (const std::string& key : e.keys())
            if (key != "path" && key != "offset" && key != "size")
                return where + ": unknown key \"" + key + "\"";
        if (!e.get("path").isString()) return where + ".path: must be a string";
        IndexRow row;
        row.path = e.stringAt("path");
        // Each path passes this rule before clashError sees it, so lower() there works on plain
        // letters, digits and a few signs.
        if (std::string why = entryPathError(row.path, limits); !why.empty())
            return where + ".path: " + why;
        // Only bounds the number; whether the offset fits its neighbours is settled in
        // readArchive.
        const auto offset = wholeNumber(e.get("offset"), limits.maxPackageBytes);
        if (!offset) return where + ".offset: must be a whole number from 0 to the package size";
        const auto size = wholeNumber(e.get("size"), limits.maxEntryBytes);
        if (!size)
            return where + ".size: must be a whole number from 0 to " +
                   std::to_string(limits.maxEntryBytes);
        row.offset = *offset;
        row.size = *size;
        rows.push_back(std::move(row));
    }
    std::vector<std::string> paths;
    for (const IndexRow& r : rows) paths.push_back(r.path);
    if (std::string why = clashError(paths); !why.empty()) return "index: " + why;
    return "";
}

}  // namespace

// Returns "" for a relative path with '/' between its segments. Backslashes are refused because
// some systems treat them as separators, and so is a drive prefix such as "C:", since ':' is not
// an allowed character.
std::string entryPathError(std::string_view path, const ArchiveLimits& limits) {
    if (path.empty()) return "empty path";
    if (path.size() > limits.maxPathBytes)
        return "path longer than " + std::to_string(limits.maxPathBytes) + " bytes";
    if (path.front() == '/') return "absolute path '" + std::string(path) + "'";
    if (path.find('\\') != std::string_view::npos)
        return "backslash in path '" + std::string(path) + "'";
    std::size_t segments = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string_view seg = path.substr(
            start, slash == std::string_view::npos ? path.size() - start : slash - start);
        // Catches "a//b" and a trailing slash: "a/" leaves an empty last segment.
        if (seg.empty()) return "empty segment in path '" + std::string(path) + "'";
        if (seg == "." || seg == "..")
            return "path '" + std::string(path) + "' leaves its folder (\"" + std::string(seg) +
                   "\")";
        for (char c : seg)
            if (!allowedChar(c))
                return "path '" + std::string(path) +
                       "' has a character other than letters, digits, '.', '_', '-' and '/'";
        // The file name counts as a segment too, so "a/b/c.png" has three.
        if (++segments > limits.maxPathSegments)
            return "path '" + std::string(path) + "' is more than " +
                   std::to_string(limits.maxPathSegments) + " folders deep";
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return "";
}

ArchiveRead readArchive(std::string_view bytes, const ArchiveLimits& limits) {
    ArchiveRead out;
    // Returns a copy of out with the error set; entries is still empty at each point where this is
    // called.
    const auto fail = [&out](std::string why) {
        out.error = std::move(why);
        return out;
    };
    if (bytes.size() > limits.maxPackageBytes)
        return fail("package of " + std::to_string(bytes.size()) + " bytes, at most " +
                    std::to_string(limits.maxPackageBytes) + " allowed");
    // Must come before the reads at 4 and 8 and before the subtraction below, which would wrap
    // around for a shorter input.
    if (bytes.size() < kHeaderBytes) return fail("not a level package (too short)");
    if (bytes.substr(0, 4) != kArchiveMagic) return fail("not a level package (wrong magic)");
    const std::uint32_t version = readU32(bytes, 4);
    if (version != kArchiveVersion)
        return fail("package version " + std::to_string(version) + ", this game reads version " +
                    std::to_string(kArchiveVersion));
    const std::size_t indexBytes = readU32(bytes, 8);
    // The length comes from the package itself, so it is held against the limit and the bytes
    // present before it is used to cut out the index.
    if (indexBytes > limits.maxIndexBytes)
        return fail("index of " + std::to_string(indexBytes) + " bytes, at most " +
                    std::to_string(limits.maxIndexBytes) + " allowed");
    if (indexBytes > bytes.size() - kHeaderBytes) return fail("truncated package (index cut off)");
    std::vector<IndexRow> rows;
    if (std::string why = readIndex(bytes.substr(kHeaderBytes, indexBytes), limits, rows);
        !why.empty())
        return fail(std::move(why));
    const std::string_view data = bytes.substr(kHeaderBytes + indexBytes);
    // Entries lie back to back in index order and fill the data exactly: a cut or padded
    // package is refused, not half read.
    std::size_t expected = 0;
    // With sizes 10, 0 and 5 the offsets must be 0, 10 and 10, and the data 15 bytes long. The sum
    // stays small: each offset was capped at the package limit and must equal expected before the
    // next size is added.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].offset != expected)
            return fail("index: entries[" + std::to_string(i) +
                        "].offset: " + std::to_string(rows[i].offset) +
                        ", the entry must start at " + std::to_string(expected));
        expected += rows[i].size;
    }
    if (data.size() < expected)
        return fail("truncated package: " + std::to_string(data.size()) +
                    " bytes of entry data, the index needs " + std::to_string(expected));
    if (data.size() > expected)
        return fail("damaged package: " + std::to_string(data.size() - expected) +
                    " bytes after the last entry");
    // Each entry gets its own copy of its bytes, so the result does not depend on the buffer
    // behind the view.
    std::vector<ArchiveEntry> entries;
    for (const IndexRow& r : rows)
        entries.push_back({r.path, std::string(data.substr(r.offset, r.size))});
    out.entries = std::move(entries);
    return out;
}

// Gives the package, or "" with the reason in error. On success error is cleared, so an old
// message does not linger.
std::string writeArchive(const std::vector<ArchiveEntry>& entries, std::string& error,
                         const ArchiveLimits& limits) {
    engine::Value list = engine::Value::list();
    std::size_t offset = 0;
    for (const ArchiveEntry& e : entries) {
        engine::Value row = engine::Value::object();
        row.set("path", e.path);
        row.set("offset", static_cast<std::int64_t>(offset));
        row.set("size", static_cast<std::int64_t>(e.bytes.size()));
        list.push(row);
        // Must grow in the same order in which the bytes are appended below, or the offsets would
        // not match the data.
        offset += e.bytes.size();
    }
    engine::Value index = engine::Value::object();
    index.set("entries", list);
    const std::string indexText = engine::toJson(index);
    std::string out(kArchiveMagic);
    writeU32(out, kArchiveVersion);
    // The clamp keeps a length beyond 32 bits from wrapping to a small, plausible number.
    writeU32(out, static_cast<std::uint32_t>(std::min<std::size_t>(indexText.size(), 0xffffffffu)));
    out += indexText;
    for (const ArchiveEntry& e : entries) out += e.bytes;
    // Reading the result back applies the limits, path rules and clash checks, so they need not be
    // repeated here.
    const ArchiveRead check = readArchive(out, limits);
    if (!check.entries) {
        error = check.error;
        return "";
    }
    error.clear();
    return out;
}

// Appends to out and returns "". An error may leave files read earlier in out.
std::string readFolder(const std::filesystem::path& folder, std::vector<ArchiveEntry>& out) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return folder.string() + " is not a folder";
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // symlink_status looks at the link itself; plain status would follow it, and the link
        // would go unnoticed.
        const std::filesystem::file_status st = it->symlink_status(ec);
        if (std::filesystem::is_symlink(st)) return it->path().string() + ": links are not packed";
        // Folders get no entry of their own, so an empty one leaves no trace in the package.
        if (std::filesystem::is_directory(st)) continue;
        if (!std::filesystem::is_regular_file(st))
            return it->path().string() + ": not a regular file";
        files.push_back(it->path());
    }
    // An error while walking ends the loop quietly through its !ec condition, so it has to be
    // picked up here.
    if (ec) return folder.string() + ": " + ec.message();
    // Directory iteration has no promised order; sorting makes the same folder give the same entry
    // order each time.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& f : files) {
        // generic_string writes '/' on every platform, as entryPathError requires.
        const std::string rel = std::filesystem::relative(f, folder).generic_string();
        if (std::string why = entryPathError(rel); !why.empty()) return f.string() + ": " + why;
        std::ifstream in(f, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (!in) return f.string() + ": cannot be read";
        out.push_back({rel, bytes.str()});
    }
    return "";
}

std::string extractArchive(const std::vector<ArchiveEntry>& entries,
                           const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(folder, ec) && !fs::is_empty(folder, ec))
        return "cannot unpack into " + folder.string() + ": the folder is not empty";
    // Noted before the folder is made, because undo must know later whether it was there already.
    const bool created = !fs::exists(folder, ec);
    fs::create_directories(folder, ec);
    if (ec) return "cannot make " + folder.string() + ": " + ec.message();
    // A folder made here is removed as a whole; one that existed is only emptied, which loses
    // nothing older since it was empty at the start.
    const auto undo = [&] {
        if (created) {
            fs::remove_all(folder, ec);
        } else {
            for (const fs::directory_entry& d : fs::directory_iterator(folder, ec))
                fs::remove_all(d.path(), ec);
        }
    };
    for (const ArchiveEntry& e : entries) {
        // The paths were checked on reading; check again, since entries may come from elsewhere.
        if (std::string why = entryPathError(e.path); !why.empty()) {
            undo();
            return "cannot unpack: " + why;
        }
        const fs::path file = folder / fs::path(e.path);
        fs::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(e.bytes.data(), static_cast<std::streamsize>(e.bytes.size()));
        // Closed before the test below, because buffered bytes may reach the disk only now and a
        // full disk may show only at this point.
        out.close();
        if (ec || !out) {
            undo();
            return "cannot write " + file.string();
        }
    }
    return "";
}

}  // namespace level_package
