// Small libraries built in code, for tests that need a few symbols without a library file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/library/library.h"

namespace engine::testing {

class SymbolBuilder {
public:
    explicit SymbolBuilder(std::string className, int frames = 1);

    SymbolBuilder& label(std::string name, int frame);
    SymbolBuilder& stopOn(int frame);
    SymbolBuilder& button();
    SymbolBuilder& clip(Rect r);
    // A child instance of another symbol over frames [first, last].
    SymbolBuilder& child(std::string name, std::string symbol, int first, int last, double x = 0,
                         double y = 0);
    // A filled rectangle (a hit area when fill alpha is 0).
    SymbolBuilder& rect(std::string name, double w, double h, int first = 1, int last = 0,
                        double x = 0, double y = 0);
    SymbolBuilder& text(std::string name, std::string text, double w, double h, int first = 1,
                        int last = 0);
    // A keyframe of the last added child.
    SymbolBuilder& key(int frame, double x, double y, double alpha = 1);

    SymbolDef build() const { return def_; }

private:
    Placement& add(Placement p, int first, int last);
    SymbolDef def_;
};

class FixtureLibrary {
public:
    FixtureLibrary& add(const SymbolBuilder& symbol);
    template <typename T>
    FixtureLibrary& behaviour(std::string className) {
        registry_.add<T>(std::move(className));
        return *this;
    }
    FixtureLibrary& behaviour(std::string className, BehaviourRegistry::Factory f) {
        registry_.add(std::move(className), std::move(f));
        return *this;
    }
    std::shared_ptr<Library> build() const;

private:
    LibraryData data_;
    BehaviourRegistry registry_;
};

}  // namespace engine::testing
