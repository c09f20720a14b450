/*
 * Opens web pages by starting a launcher program, after checking the address. openPage() filters
 * the address, spawns the launcher without waiting for it and keeps its process id. reapFinished()
 * later collects the launchers that have exited, so the list holds those not yet collected. The
 * fake applies the same check but starts nothing.
 */
#include "engine/services/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/core/trace.h"

extern char** environ;

namespace engine {

namespace {

// Only the text is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The colon and brackets admit ports and IPv6 hosts; @ is absent, so an address with a user name
// is refused.
bool isHostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' ||
           c == '[' || c == ']';
}

}  // namespace

bool isOpenableWebAddress(std::string_view url) {
    constexpr std::size_t kLongest = 4096;
    if (url.empty() || url.size() > kLongest) return false;
    std::size_t hostStart = 0;
    if (startsWithNoCase(url, "https://"))
        hostStart = 8;
    else if (startsWithNoCase(url, "http://"))
        hostStart = 7;
    else
        return false;
    // Spaces, control characters, DEL and bytes outside ASCII are refused anywhere in the address,
    // not just in the host.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            return false;
    const std::size_t hostEnd = std::min(url.find_first_of("/?#", hostStart), url.size());
    const std::string_view host = url.substr(hostStart, hostEnd - hostStart);
    return !host.empty() && host.front() != '.' && host.front() != '-' &&
           std::all_of(host.begin(), host.end(), isHostCharacter);
}

std::vector<std::string> launcherArguments(const std::string& launcher, const std::string& url) {
    return {launcher, url};
}

DesktopBrowser::~DesktopBrowser() {
    reapFinished();
}

bool DesktopBrowser::openPage(const std::string& url) {
    reapFinished();
    if (!isOpenableWebAddress(url)) {
        trace("browser: refused to open an address that is not a plain web address");
        return false;
    }
    std::vector<std::string> arguments = launcherArguments(launcher_, url);
    std::vector<char*> argv;
    // argv points into the strings of arguments, which must stay alive and unchanged until the
    // spawn call returns.
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int error =
        ::posix_spawnp(&child, launcher_.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        trace("browser: " + launcher_ + " could not be started: " + std::strerror(error));
        return false;
    }
    children_.push_back(child);
    return true;
}

void DesktopBrowser::reapFinished() {
    std::erase_if(children_, [](pid_t child) {
        int status = 0;
        const pid_t result = ::waitpid(child, &status, WNOHANG);
        // waitpid gives 0 while the launcher still runs, and it stays listed; a negative result
        // leaves nothing to wait for, so the entry goes too.
        return result == child || result < 0;
    });
}

bool FakeBrowser::openPage(const std::string& url) {
    if (!isOpenableWebAddress(url)) {
        refused.push_back(url);
        return false;
    }
    opened.push_back(url);
    return true;
}

}  // namespace engine
