// Browser: opens a web page in a new window. Only http and https addresses are opened; the
// desktop launcher gets the address as one argument of its own, never through a shell.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Browser {
public:
    virtual ~Browser() = default;
    // False when the address is refused or the launcher could not be started.
    virtual bool openPage(const std::string& url) = 0;
};

// An absolute http or https address with a host, printable ASCII only, no user name part.
bool isOpenableWebAddress(std::string_view url);

// The argument vector the launcher is started with: the program, then the address.
std::vector<std::string> launcherArguments(const std::string& launcher, const std::string& url);

// Starts `xdg-open` (or another launcher, for tests) and reaps it once it has finished.
class DesktopBrowser : public Browser {
public:
    explicit DesktopBrowser(std::string launcher = "xdg-open") : launcher_(std::move(launcher)) {}
    ~DesktopBrowser() override;
    DesktopBrowser(const DesktopBrowser&) = delete;
    DesktopBrowser& operator=(const DesktopBrowser&) = delete;

    bool openPage(const std::string& url) override;
    // Collects launchers that have exited, without waiting; called on each tick and each open.
    void reapFinished();
    std::size_t running() const { return children_.size(); }

private:
    std::string launcher_;
    std::vector<pid_t> children_;
};

// Records what would have been opened.
class FakeBrowser : public Browser {
public:
    bool openPage(const std::string& url) override;
    std::vector<std::string> opened;
    std::vector<std::string> refused;
};

}  // namespace engine
