/*
 * Claims a root folder at construction, clears out what ended processes left there, then hands out
 * numbered folders through shared handles. The process id in each name tells a later run whose
 * folder it is, and the mark decides whether it may be removed. If no root could be claimed, every
 * newVisit() returns null.
 */
#include "app/visit_folders.h"

#include <unistd.h>

#include <system_error>

#include "engine/core/trace.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// A name no folder of the user's is likely to have; should one have it, the next is tried.
constexpr const char* kRootName = ".quorvel-escape-visits";
constexpr int kRootTries = 5;
constexpr std::string_view kVisitPrefix = "visit-";

}  // namespace

const engine::FolderMark& VisitFolders::mark() {
    static const engine::FolderMark kMark{".quorvel-escape-made-this",
                                          "Made by Quorvel Escape for unpacked level packages; "
                                          "it removes this folder itself.\n"};
    return kMark;
}

VisitFolders::VisitFolders(const fs::path& dataFolder) : pid_(::getpid()) {
    // Tries the plain name, then "-2" up to "-5", stopping at the first success. error_ is
    // overwritten by each try, so it ends empty on success and otherwise holds the last failure.
    for (int n = 1; n <= kRootTries && root_.empty(); ++n) {
        const fs::path candidate =
            dataFolder / (n == 1 ? std::string(kRootName) : kRootName + ("-" + std::to_string(n)));
        error_ = engine::makeMarkedFolder(candidate, mark());
        if (error_.empty()) root_ = candidate;
    }
    if (root_.empty()) {
        engine::trace("level packages: " + error_ + "; nothing can be downloaded");
        return;
    }
    removeEndedRuns();
}

void VisitFolders::removeEndedRuns() const {
    std::error_code ec;
    // With ec passed, a root that cannot be opened gives an empty loop instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(root_, ec)) {
        // "visit-<pid>-<n>"
        const pid_t owner = engine::processInName(entry.path().filename().string(), kVisitPrefix);
        // An owner of 0 is skipped as no visit of a known process. Folders bearing this process's
        // own number are left for newVisit() to replace.
        if (owner != 0 && owner != pid_ && engine::processHasEnded(owner))
            engine::removeMarkedFolder(entry.path(), mark());
    }
}

// Uses only its own path and the static mark, so a handle may outlive the VisitFolders that made
// it.
VisitFolders::Visit::~Visit() {
    if (!engine::removeMarkedFolder(folder, mark()))
        engine::trace("level packages: " + folder.string() + " could not be removed");
}

std::shared_ptr<VisitFolders::Visit> VisitFolders::newVisit() {
    if (root_.empty()) return nullptr;
    // The counter rises even when making the folder fails, so one object never reuses a name:
    // process 812 gets visit-812-1, then visit-812-2.
    const fs::path folder = root_ / (std::string(kVisitPrefix) + std::to_string(pid_) + "-" +
                                     std::to_string(++visits_));
    engine::removeMarkedFolder(folder, mark());  // left by an earlier process of the same number
    const std::string why = engine::makeMarkedFolder(folder, mark());
    if (!why.empty()) {
        engine::trace("level packages: " + why);
        return nullptr;
    }
    // Created only once the folder exists; the early returns above therefore never run a
    // destructor for a folder that was not made.
    auto visit = std::make_shared<Visit>();
    visit->folder = folder;
    return visit;
}

}  // namespace app
