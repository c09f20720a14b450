// Feeds arbitrary bytes to the library loader and builds the first symbols of whatever it accepts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/library/library.h"
#include "engine/library/loader.h"

namespace {

constexpr int kSymbolsToBuild = 4;
constexpr std::size_t kMaxObjectsToBuild = 20000;

// At most the objects one instance makes on any frame, capped: a few levels of wide symbols
// multiply, and the fuzzer is after crashes, not slow inputs.
std::size_t buildSize(const engine::LibraryData& data, const std::string& className,
                      std::map<std::string, std::size_t>& memo) {
    if (const auto known = memo.find(className); known != memo.end()) return known->second;
    std::size_t total = 1;
    for (const auto& p : data.symbols.at(className)->placements) {
        const bool nested = p.kind == engine::Placement::Kind::Symbol;
        total += nested ? buildSize(data, p.symbol, memo) : 1;
        total = std::min(total, kMaxObjectsToBuild + 1);
    }
    memo.emplace(className, total);
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::LibraryLoad load =
        engine::parseLibrary(text, "fuzz.json", "/fuzz", [](const std::string&) { return true; });
    if (!load.data) {
        if (load.error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    const engine::Library library(std::move(*load.data));
    std::map<std::string, std::size_t> memo;
    int built = 0;
    for (const auto& [name, def] : library.data().symbols) {
        if (built++ == kSymbolsToBuild) break;
        if (buildSize(library.data(), name, memo) > kMaxObjectsToBuild) continue;
        const engine::ClipPtr clip = library.create(name);
        if (!clip) __builtin_trap();
        if (clip->totalFrames() > 1) clip->gotoAndStop(clip->totalFrames());
    }
    return 0;
}
