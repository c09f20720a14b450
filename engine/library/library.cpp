/*
 * Finds symbols, pictures and sounds by name and builds display objects from them. Clips come from
 * one place, make, which picks a registered behaviour or a plain clip and binds it to its symbol.
 * On top of that, create also enters the first frame, instantiate leaves that step out, and
 * scriptFaults binds clips only to collect their faults. A lookup that finds nothing gives null.
 */
#include "engine/library/library.h"

#include "engine/core/trace.h"
#include "engine/display/picture.h"
#include "engine/display/text_field.h"

namespace engine {

// Adding a class name a second time replaces its earlier factory.
void BehaviourRegistry::add(std::string className, Factory factory) {
    factories_[std::move(className)] = std::move(factory);
}

const BehaviourRegistry::Factory* BehaviourRegistry::find(std::string_view className) const {
    auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> BehaviourRegistry::classNames() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : factories_) out.push_back(name);
    return out;
}

Library::Library(LibraryData data, BehaviourRegistry registry)
    : data_(std::move(data)), registry_(std::move(registry)) {}

SymbolPtr Library::symbol(std::string_view className) const {
    auto it = data_.symbols.find(className);
    return it == data_.symbols.end() ? nullptr : it->second;
}

std::shared_ptr<const PictureDef> Library::picture(std::string_view name) const {
    auto it = data_.pictures.find(name);
    return it == data_.pictures.end() ? nullptr : it->second;
}

const std::string* Library::soundFile(std::string_view name) const {
    auto it = data_.sounds.find(name);
    return it == data_.sounds.end() ? nullptr : &it->second;
}

// The symbol must not be null, since its class name is read at once; callers check their lookup
// first.
std::shared_ptr<Clip> Library::make(const SymbolPtr& symbol) const {
    std::shared_ptr<Clip> clip;
    if (const BehaviourRegistry::Factory* factory = registry_.find(symbol->className))
        clip = (*factory)();
    // Covers both a class without a factory and a factory that returned null.
    if (!clip) clip = std::make_shared<Clip>();
    // The clip gets this library as a plain pointer, which gives it no share in the library's
    // ownership.
    clip->bind(symbol, this);
    return clip;
}

std::shared_ptr<Clip> Library::create(std::string_view className) const {
    SymbolPtr def = symbol(className);
    if (!def) {
        trace("library: no symbol '" + std::string(className) + "'");
        return nullptr;
    }
    auto clip = make(def);
    // Must come after make, because the frames belong to the symbol bound there.
    clip->enterFirstFrame();
    return clip;
}

std::vector<std::string> Library::scriptFaults() const {
    std::vector<std::string> faults;
    for (const std::string& className : registry_.classNames()) {
        const SymbolPtr def = symbol(className);
        // A behaviour whose symbol is not in this library is skipped and not reported, so one
        // registry can serve several libraries.
        if (!def) continue;
        const auto bound = make(def);  // bound only: nothing is built and no script runs
        for (const std::string& fault : bound->scriptFaults())
            faults.push_back(className + ": " + fault);
    }
    return faults;
}

std::shared_ptr<DisplayObject> Library::instantiate(const Placement& placement) const {
    switch (placement.kind) {
        case Placement::Kind::Symbol: {
            SymbolPtr def = symbol(placement.symbol);
            if (!def) return nullptr;  // the loader refuses such libraries; kept for safety
            // Bound but not yet on its first frame, unlike a clip from create.
            return make(def);
        }
        case Placement::Kind::Picture:
            return std::make_shared<Picture>(placement.picture);
        case Placement::Kind::Text:
            return std::make_shared<TextField>(placement.text);
        case Placement::Kind::Rect:
            return std::make_shared<RectShape>(placement.rect);
    }
    // Reached only if the kind holds a value outside the cases above.
    return nullptr;
}

}  // namespace engine
