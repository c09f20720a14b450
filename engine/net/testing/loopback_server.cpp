/*
 * Runs an httplib server in a background thread and answers GET requests from scripts or folders,
 * recording each request before answering it. Handlers run on httplib's threads while the test
 * calls in from its own, so one mutex guards the scripts, folders, records and flags, and a
 * condition variable wakes answers that wait. A script wins over a file, and a path with neither
 * gets a 404. A separate class occupies a port without listening on it.
 */
#include "engine/net/testing/loopback_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace engine::testing {

struct LoopbackServer::Impl {
    httplib::Server server;
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    // Stays set once release() has run, so answers held after that go straight through.
    bool released = false;
    std::map<std::string, ScriptedAnswer> scripts;
    std::vector<std::pair<std::string, std::string>> folders;  // url prefix, folder
    std::vector<RecordedRequest> recorded;

    void handle(const httplib::Request& request, httplib::Response& response);
    bool serveFile(const std::string& path, httplib::Response& response);
    void answer(const ScriptedAnswer& scripted, httplib::Response& response);
};

namespace {

std::string readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

}  // namespace

void LoopbackServer::Impl::handle(const httplib::Request& request, httplib::Response& response) {
    // A copy, because answer() locks the same non-recursive mutex and may wait for long, while the
    // test is free to replace the script.
    std::optional<ScriptedAnswer> scripted;
    {
        std::lock_guard lock(mutex);
        RecordedRequest record{request.method, request.path, {}, {}};
        if (const auto mark = request.target.find('?'); mark != std::string::npos)
            record.query = request.target.substr(mark + 1);
        // A key repeated in the query keeps a single value, the last one visited.
        for (const auto& [key, value] : request.params) record.params[key] = value;
        recorded.push_back(std::move(record));
        if (auto it = scripts.find(request.path); it != scripts.end()) scripted = it->second;
    }
    if (scripted) return answer(*scripted, response);
    if (!serveFile(request.path, response)) {
        response.status = 404;
        response.set_content("not found", "text/plain");
    }
}

bool LoopbackServer::Impl::serveFile(const std::string& path, httplib::Response& response) {
    std::vector<std::pair<std::string, std::string>> roots;
    {
        std::lock_guard lock(mutex);
        // Copied so that the disk is read without holding the lock.
        roots = folders;
    }
    for (const auto& [prefix, folder] : roots) {
        // A plain text match: with the prefix "/files/", the path "/files/a/b.txt" leaves
        // "a/b.txt" to look up.
        if (path.rfind(prefix, 0) != 0) continue;
        const std::filesystem::path relative = path.substr(prefix.size());
        for (const auto& part : relative)
            if (part == "..") return false;
        const std::filesystem::path file = std::filesystem::path(folder) / relative;
        // A folder without this file does not end the search; a later one with a matching prefix
        // may have it.
        if (!std::filesystem::is_regular_file(file)) continue;
        response.set_content(readWhole(file), "application/octet-stream");
        return true;
    }
    return false;
}

void LoopbackServer::Impl::answer(const ScriptedAnswer& scripted, httplib::Response& response) {
    {
        std::unique_lock lock(mutex);
        // Waiting frees the mutex, so other requests and release() can proceed. The predicate also
        // covers a release that came before this wait. If a delay is set too, it starts only after
        // the hold ends.
        if (scripted.hold) wake.wait(lock, [&] { return stopping || released; });
        if (scripted.delayMs > 0)
            wake.wait_for(lock, std::chrono::milliseconds(scripted.delayMs),
                          [&] { return stopping; });
    }
    response.status = scripted.status;
    for (const auto& [name, value] : scripted.headers) response.set_header(name, value);
    const std::string body = scripted.body;
    // When several of these options are set, the first match decides: dropped, then trickled, then
    // chunked.
    if (scripted.dropConnection) {
        // Promise the whole body, send half of it, then give up: the client sees a cut transfer.
        response.set_content_provider(
            body.size(), scripted.contentType,
            [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // For a body of 10 bytes, 5 are sent at offset 0; the next call comes with offset
                // 5 and returns false, which makes httplib give up the connection.
                if (offset == 0) sink.write(body.data(), body.size() / 2);
                return offset == 0;
            });
    } else if (scripted.trickleBytes > 0) {
        // The whole length is promised; the pieces come slowly (cut short when the server stops).
        const std::size_t piece = scripted.trickleBytes;
        const auto every = std::chrono::milliseconds(scripted.trickleEveryMs);
        response.set_content_provider(
            body.size(), scripted.contentType,
            [this, body, piece, every](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // The first piece leaves at once and each later one waits first. A body of 10
                // bytes in pieces of 4 goes out as 4, 4 and 2. Only stopping ends the pause early;
                // a wake-up from release() does not.
                if (offset > 0) {
                    std::unique_lock lock(mutex);
                    if (wake.wait_for(lock, every, [&] { return stopping; })) return false;
                }
                sink.write(body.data() + offset, std::min(piece, body.size() - offset));
                return true;
            });
    } else if (scripted.unknownLength) {
        response.set_chunked_content_provider(scripted.contentType,
                                              [body](std::size_t, httplib::DataSink& sink) {
                                                  sink.write(body.data(), body.size());
                                                  // Ends the chunked body; without it httplib would
                                                  // ask for more and the body would be sent again.
                                                  sink.done();
                                                  return true;
                                              });
    } else {
        response.set_content(body, scripted.contentType);
    }
}

LoopbackServer::LoopbackServer(int port) : impl_(std::make_unique<Impl>()) {
    impl_->server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        impl_->handle(request, response);
    });
    // One request per connection, so that stopping never waits for an idle kept-alive client.
    impl_->server.set_keep_alive_max_count(1);
    if (port == 0)
        port_ = impl_->server.bind_to_any_port("127.0.0.1");
    else
        port_ = impl_->server.bind_to_port("127.0.0.1", port) ? port : 0;
    // Covers both branches, as httplib reports a failed bind to any port with a negative number.
    // It must come before the thread starts: a constructor that throws runs no destructor, and
    // destroying a joinable thread terminates the program.
    if (port_ <= 0) throw std::runtime_error("the loopback server cannot bind its port");
    thread_ = std::thread([this] { impl_->server.listen_after_bind(); });
    while (!impl_->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(impl_->mutex);
        // Set under the mutex so that a handler cannot miss it between testing its predicate and
        // going to sleep.
        impl_->stopping = true;
    }
    impl_->wake.notify_all();
    impl_->server.stop();
    // Returns only when the handlers are finished, which is why the waiting ones are woken first.
    // They use impl_, so it has to outlive the thread.
    thread_.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::serveFolder(const std::string& urlPrefix, const std::string& folder) {
    std::lock_guard lock(impl_->mutex);
    // Folders are tried in the order they were added, and the same prefix may appear more than
    // once.
    impl_->folders.emplace_back(urlPrefix, folder);
}

void LoopbackServer::script(const std::string& path, ScriptedAnswer answer) {
    std::lock_guard lock(impl_->mutex);
    // Replaces an earlier script for the path; a request already being answered keeps its own
    // copy.
    impl_->scripts[path] = std::move(answer);
}

void LoopbackServer::release() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->released = true;
    }
    impl_->wake.notify_all();
}

std::vector<RecordedRequest> LoopbackServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->recorded;
}

std::size_t LoopbackServer::requestCount(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    std::size_t n = 0;
    // Counts every recorded GET for the path whatever its query, including those answered with
    // 404.
    for (const auto& r : impl_->recorded) n += r.path == path ? 1 : 0;
    return n;
}

RefusingPort::RefusingPort() : RefusingPort(0) {}

RefusingPort::RefusingPort(int port) {
    // Bound but never listening: the port stays ours, and every connection attempt is refused.
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The servers bind with SO_REUSEPORT: so may a port they hold or come back to. A free port
    // (0) is never shared by the system while another socket is bound to it.
    const int yes = 1;
    if (port != 0 && socket_ >= 0)
        ::setsockopt(socket_, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    // For port 0 the system picks a number during bind, and getsockname() writes it back into
    // address. If any step fails, port_ stays 0.
    if (socket_ >= 0 && ::bind(socket_, generic, sizeof address) == 0 &&
        ::getsockname(socket_, generic, &length) == 0)
        port_ = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() {
    if (socket_ >= 0) ::close(socket_);
}

}  // namespace engine::testing
