/*
 * Resolves an address to a packaged level or a download, builds the level root from it and keeps
 * the result until takeContent. Both paths meet in finish, which checks the package before storing
 * it. Each load() raises `attempt_`, and the queued work and download handlers carry the number
 * they started with, so late answers of a dropped load do nothing. Errors go through fail, which
 * reports them on a later tick.
 */
#include "shell/package_loader.h"

#include <charconv>
#include <exception>

#include "engine/core/trace.h"

namespace shell {

namespace {

constexpr std::string_view kPackagePrefix = "Game";

bool isWebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

PackageLoader::PackageLoader(std::shared_ptr<const LevelHosting> hosting, std::string packageEnding,
                             engine::WebRequests* web, engine::EventQueue& queue,
                             ServicesMaker makeServices)
    : hosting_(std::move(hosting)),
      packageEnding_(std::move(packageEnding)),
      web_(web),
      queue_(queue),
      makeServices_(std::move(makeServices)) {}

// Stops a download still running. Work already posted to the queue is held back by `token_`
// instead.
PackageLoader::~PackageLoader() {
    if (request_ != 0 && web_) web_->cancel(request_);
}

// Returns the number in a name such as "Game29.qpk", or 0 when it names no packaged level; 0 can
// therefore never be a package's number. The size check ensures at least one character between
// prefix and ending, so `*first` is readable. "Game029.qpk" fails on its leading zero,
// "Game2x.qpk" because parsing stops before the ending, and a number too large for int through
// `ec`.
int PackageLoader::packagedNumber(const std::string& url) const {
    if (url.size() <= kPackagePrefix.size() + packageEnding_.size()) return 0;
    if (url.compare(0, kPackagePrefix.size(), kPackagePrefix) != 0) return 0;
    if (url.compare(url.size() - packageEnding_.size(), packageEnding_.size(), packageEnding_) != 0)
        return 0;
    const char* first = url.data() + kPackagePrefix.size();
    const char* last = url.data() + url.size() - packageEnding_.size();
    int n = 0;
    const auto [end, ec] = std::from_chars(first, last, n);
    if (ec != std::errc() || end != last || *first == '0') return 0;
    return hosting_->packaged.count(n) ? n : 0;
}

// The attempt is raised first, so answers of the earlier load are already stale when its request
// is cancelled. Content of an earlier completed load stays until it is taken or replaced.
void PackageLoader::load(const std::string& url) {
    ++attempt_;
    if (request_ != 0 && web_) web_->cancel(request_);
    request_ = 0;
    if (const int number = packagedNumber(url)) return loadPackaged(number);
    if (isWebAddress(url)) return download(url);
    fail("no level package \"" + url + "\" inside the application");
}

void PackageLoader::loadPackaged(int number) {
    // Built on the next tick, as a real load would answer: completion never runs inside Llod.
    queue_.post(token_.guard([this, number, attempt = attempt_] {
        // If load() runs twice before the tick, the first task carries 1 while `attempt_` is 2,
        // and it leaves before building anything.
        if (attempt != attempt_) return;
        std::string error;
        std::shared_ptr<level_runtime::LevelServices> services = makeServices_();
        level_runtime::LevelPackage package;
        try {
            package = hosting_->packaged.at(number)(services);
        } catch (const std::exception& e) {
            return fail("level package " + std::to_string(number) + ": " + e.what());
        }
        // finish stores the content before onComplete runs, so the handler can call takeContent
        // right away.
        if (!finish(std::move(services), std::move(package), error)) return fail(error);
        if (onComplete) onComplete();
    }));
}

void PackageLoader::download(const std::string& url) {
    if (!web_) return fail("cannot download " + url + ": no network here");
    engine::DownloadHandlers handlers;
    handlers.progress = [this, attempt = attempt_](std::uint64_t loaded, std::uint64_t total) {
        if (attempt == attempt_ && onProgress) onProgress(loaded, total);
    };
    handlers.done = [this, url, attempt = attempt_](const std::string& bytes) {
        if (attempt != attempt_) return;
        // The request is over, so its id is cleared before the bytes are handled; a later load()
        // or the destructor then has nothing to cancel.
        request_ = 0;
        received(url, bytes);
    };
    handlers.failed = [this, url, attempt = attempt_](const engine::RequestError& e) {
        if (attempt != attempt_) return;
        request_ = 0;
        fail("cannot download " + url + ": " + e.message);
    };
    engine::RequestOptions options;
    options.timeoutMs = 0;  // a slow line still gets the package, however long it takes
    options.stallMs = hosting_->downloadStallMs;
    options.maxBytes = hosting_->maxPackageBytes;
    request_ = web_->download(url, token_, std::move(handlers), options);
}

// With no decoder it fails before any services are made. A decoder that throws leaves `decoded`
// false and puts its text in `error`, so it ends in the same message as one that returns false.
void PackageLoader::received(const std::string& url, const std::string& bytes) {
    if (!hosting_->decode) return fail(url + " is not a level package this version can read");
    std::shared_ptr<level_runtime::LevelServices> services = makeServices_();
    level_runtime::LevelPackage package;
    std::string error;
    bool decoded = false;
    try {
        decoded = hosting_->decode(bytes, services, package, error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!decoded) return fail(url + " is not a level package: " + error);
    if (!finish(std::move(services), std::move(package), error)) return fail(url + ": " + error);
    if (onComplete) onComplete();
}

// `content_` is written last, after the library, root and board have been checked, so a rejected
// package leaves earlier content untouched. The services and library are stored beside the root,
// to be handed over together.
bool PackageLoader::finish(std::shared_ptr<level_runtime::LevelServices> services,
                           level_runtime::LevelPackage package, std::string& error) {
    if (!package.library) {
        error = "the package has no library";
        return false;
    }
    auto root = package.library->createAs<level_runtime::LevelRoot>(package.rootClass);
    if (!root) {
        error = "the package has no level root \"" + package.rootClass + "\"";
        return false;
    }
    if (!root->gameMc()) {
        error = "the package's root has no board gameMc";
        return false;
    }
    content_ = {std::move(services), std::move(package.library), std::move(root)};
    return true;
}

// The trace is written at once, even if the notice is later dropped. The attempt is captured here,
// so a load() started before the next tick silences this error.
void PackageLoader::fail(std::string message) {
    engine::trace("load error: " + message);
    // Reported on the next tick, like every other notice of the loader.
    queue_.post(token_.guard([this, message = std::move(message), attempt = attempt_] {
        if (attempt == attempt_ && onError) onError(message);
    }));
}

}  // namespace shell
