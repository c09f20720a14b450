// PackageLoader: loads one level package by its address, from inside the application (the
// packaged levels, built in code) or from cloud storage (bytes downloaded with progress).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/event_queue.h"
#include "engine/net/web_requests.h"
#include "level_runtime/level_contract.h"

namespace shell {

// Turns downloaded bytes into a package; false, with the reason, when they are not one.
using PackageDecoder =
    std::function<bool(const std::string& bytes, std::shared_ptr<level_runtime::LevelServices>,
                       level_runtime::LevelPackage& out, std::string& error)>;

// What the application gives the shell for hosting levels.
struct LevelHosting {
    std::map<int, level_runtime::PackageBuilder> packaged;  // inside the application, by number
    PackageDecoder decode;  // empty: no downloaded package can be read by this version
    // A download may take as long as the line needs: only a stall or a size over the limit ends
    // it. The limit is the package reader's own.
    std::size_t maxPackageBytes = 64u * 1024 * 1024;
    std::int64_t downloadStallMs = 20000;
    std::shared_ptr<const engine::Library> shellLibrary;  // the more-games overlay comes from it
    level_runtime::LinkPages links;
    // Told when a visit's package library joins or leaves the game (to draw its pictures).
    std::function<void(const engine::Library&)> libraryLoaded, libraryLeft;
};

// A package that has loaded: its library and its root, built at frame 1 (board included).
struct LoadedPackage {
    std::shared_ptr<level_runtime::LevelServices> services;
    std::shared_ptr<engine::Library> library;
    std::shared_ptr<level_runtime::LevelRoot> root;
};

class PackageLoader {
public:
    using ServicesMaker = std::function<std::shared_ptr<level_runtime::LevelServices>()>;

    // packageEnding: the file ending of package names ("Game29" + ".qpk"); web: null when
    // nothing can be downloaded here.
    PackageLoader(std::shared_ptr<const LevelHosting> hosting, std::string packageEnding,
                  engine::WebRequests* web, engine::EventQueue& queue, ServicesMaker makeServices);
    ~PackageLoader();
    PackageLoader(const PackageLoader&) = delete;
    PackageLoader& operator=(const PackageLoader&) = delete;

    // The notices; each may be dropped on its own. They come from the event queue, never from
    // inside load().
    std::function<void(std::uint64_t loaded, std::uint64_t total)> onProgress;
    std::function<void(const std::string& message)> onError;
    std::function<void()> onComplete;

    // Starts loading url afresh (a load still running is dropped): "Game1.qpk" names a package
    // inside the application, an http or https address one in cloud storage.
    void load(const std::string& url);
    // The package of the last completed load, handed over once (empty before and after).
    LoadedPackage takeContent() { return std::exchange(content_, {}); }

private:
    void loadPackaged(int number);
    void download(const std::string& url);
    void received(const std::string& url, const std::string& bytes);
    // Builds the package's root; false with the reason when the package gives none.
    bool finish(std::shared_ptr<level_runtime::LevelServices> services,
                level_runtime::LevelPackage package, std::string& error);
    void fail(std::string message);
    int packagedNumber(const std::string& url) const;

    std::shared_ptr<const LevelHosting> hosting_;
    std::string packageEnding_;
    engine::WebRequests* web_;
    engine::EventQueue& queue_;
    ServicesMaker makeServices_;
    LoadedPackage content_;
    engine::RequestId request_ = 0;
    std::uint64_t attempt_ = 0;  // notices of an earlier attempt are dropped
    engine::LifeToken token_;    // and so are those of a loader that has gone
};

}  // namespace shell
