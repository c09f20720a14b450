/*
 * Builds symbol definitions and small libraries step by step. SymbolBuilder gathers everything in
 * one SymbolDef; child, rect and text pass through the private add, which fills in defaults, and
 * key then extends the placement added last. FixtureLibrary::add stores a copy of the definition,
 * so later changes to the builder do not reach the library.
 */
#include "engine/testing/fixture.h"

#include <algorithm>

namespace engine::testing {

SymbolBuilder::SymbolBuilder(std::string className, int frames) {
    def_.className = std::move(className);
    def_.frames = frames;
}

SymbolBuilder& SymbolBuilder::label(std::string name, int frame) {
    def_.labels.push_back({std::move(name), frame});
    // Keeps labels in frame order whatever order they are added in. Labels on the same frame have
    // no fixed order between them.
    std::sort(def_.labels.begin(), def_.labels.end(),
              [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
    return *this;
}

SymbolBuilder& SymbolBuilder::stopOn(int frame) {
    def_.stops.push_back(frame);
    return *this;
}

SymbolBuilder& SymbolBuilder::button() {
    def_.button = true;
    return *this;
}

SymbolBuilder& SymbolBuilder::clip(Rect r) {
    def_.clip = r;
    return *this;
}

Placement& SymbolBuilder::add(Placement p, int first, int last) {
    p.firstFrame = first;
    // A last of 0 or less means the symbol's final frame: in a symbol of 3 frames, 0 becomes 3.
    p.lastFrame = last > 0 ? last : def_.frames;
    // Guarantees one key at the first frame. child and rect write their position into it, and key
    // copies from the latest one.
    if (p.keys.empty()) p.keys.push_back(KeyState{p.firstFrame});
    // The number counts named placements too, so an unnamed one added after two others is
    // instance3.
    if (p.name.empty()) p.name = "instance" + std::to_string(def_.placements.size() + 1);
    def_.placements.push_back(std::move(p));
    // Returned by reference so that callers can adjust the stored placement; p itself has been
    // moved from.
    return def_.placements.back();
}

SymbolBuilder& SymbolBuilder::child(std::string name, std::string symbol, int first, int last,
                                    double x, double y) {
    Placement p;
    p.kind = Placement::Kind::Symbol;
    p.name = std::move(name);
    p.symbol = std::move(symbol);
    Placement& added = add(std::move(p), first, last);
    added.keys.front().x = x;
    added.keys.front().y = y;
    return *this;
}

SymbolBuilder& SymbolBuilder::rect(std::string name, double w, double h, int first, int last,
                                   double x, double y) {
    Placement p;
    p.kind = Placement::Kind::Rect;
    p.name = std::move(name);
    p.rect = RectDef{w, h, 0x808080, 1};
    Placement& added = add(std::move(p), first, last);
    added.keys.front().x = x;
    added.keys.front().y = y;
    return *this;
}

SymbolBuilder& SymbolBuilder::text(std::string name, std::string text, double w, double h,
                                   int first, int last) {
    Placement p;
    p.kind = Placement::Kind::Text;
    p.name = std::move(name);
    p.text = TextDef{std::move(text), {}, w, h};
    add(std::move(p), first, last);
    return *this;
}

SymbolBuilder& SymbolBuilder::key(int frame, double x, double y, double alpha) {
    // Needs an existing placement, so key must come after child, rect or text.
    Placement& p = def_.placements.back();
    // Starts as a copy of the previous key, so fields not set here carry over. Alpha does not: it
    // goes back to 1 unless passed.
    KeyState k = p.keys.back();
    k.frame = frame;
    k.x = x;
    k.y = y;
    k.alpha = alpha;
    p.keys.push_back(k);
    return *this;
}

FixtureLibrary& FixtureLibrary::add(const SymbolBuilder& symbol) {
    auto def = std::make_shared<SymbolDef>(symbol.build());
    // A second symbol with the same class name replaces the first.
    data_.symbols[def->className] = def;
    return *this;
}

std::shared_ptr<Library> FixtureLibrary::build() const {
    return std::make_shared<Library>(data_, registry_);
}

}  // namespace engine::testing
