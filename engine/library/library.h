// Library: the symbols, pictures and sounds of one package, and the registry of its behaviour
// classes. It makes clips by class name: a registered class gets its subclass, any other symbol
// a plain Clip; either way the clip is bound to its symbol.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/clip.h"
#include "engine/display/symbol.h"

namespace engine {

class BehaviourRegistry {
public:
    using Factory = std::function<std::shared_ptr<Clip>()>;

    void add(std::string className, Factory factory);
    template <typename T>
    void add(std::string className) {
        add(std::move(className), [] { return std::make_shared<T>(); });
    }
    const Factory* find(std::string_view className) const;
    std::vector<std::string> classNames() const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

// What a library file declares, checked and ready to share.
struct LibraryData {
    std::filesystem::path baseDir;  // pictures and sounds are found relative to this
    std::map<std::string, SymbolPtr, std::less<>> symbols;
    std::map<std::string, std::shared_ptr<const PictureDef>, std::less<>> pictures;
    std::map<std::string, std::string, std::less<>> sounds;  // name -> file
};

class Library : public SymbolSource {
public:
    explicit Library(LibraryData data, BehaviourRegistry registry = {});

    const LibraryData& data() const { return data_; }
    const BehaviourRegistry& registry() const { return registry_; }
    SymbolPtr symbol(std::string_view className) const;
    std::shared_ptr<const PictureDef> picture(std::string_view name) const;
    // The file of a sound (relative to baseDir), or null when the library has no such sound.
    const std::string* soundFile(std::string_view name) const;

    // A clip of that class, built at its frame 1 (children and frame-1 scripts included).
    // Null, with one traced line, when the library has no such symbol.
    std::shared_ptr<Clip> create(std::string_view className) const;
    template <typename T>
    std::shared_ptr<T> createAs(std::string_view className) const {
        return std::dynamic_pointer_cast<T>(create(className));
    }

    // Every behaviour class against its symbol: each frame script for a frame or label the
    // symbol lacks, as "<class>: <fault>". For the check a package makes when it is loaded.
    std::vector<std::string> scriptFaults() const;

    // A timeline child, bound but not yet at its frame 1 (its parent builds that once placed).
    std::shared_ptr<DisplayObject> instantiate(const Placement& placement) const override;

private:
    std::shared_ptr<Clip> make(const SymbolPtr& symbol) const;

    LibraryData data_;
    BehaviourRegistry registry_;
};

}  // namespace engine
