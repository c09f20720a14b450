// LoopbackServer: a small web server for tests, on 127.0.0.1 and a free port, in its own thread.
// It serves files from a folder and scripted answers, and records every request it receives.
#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

struct ScriptedAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    int delayMs = 0;               // wait before answering (cut short when the server stops)
    bool hold = false;             // answer only when released (or when the server stops)
    bool dropConnection = false;   // send the headers and half the body, then close
    bool unknownLength = false;    // chunked, without Content-Length
    std::size_t trickleBytes = 0;  // with trickleEveryMs: the body in pieces this big...
    int trickleEveryMs = 0;        // ...one every so many ms (a slow line)
    std::map<std::string, std::string> headers;  // extra headers ("Location" for redirects)

    ScriptedAnswer withStatus(int code) const {
        return copy([&](auto& a) { a.status = code; });
    }
    ScriptedAnswer withType(std::string type) const {
        return copy([&](auto& a) { a.contentType = std::move(type); });
    }
    ScriptedAnswer withDelay(int ms) const {
        return copy([&](auto& a) { a.delayMs = ms; });
    }
    ScriptedAnswer held() const {
        return copy([](auto& a) { a.hold = true; });
    }
    ScriptedAnswer dropped() const {
        return copy([](auto& a) { a.dropConnection = true; });
    }
    ScriptedAnswer trickled(std::size_t bytes, int everyMs) const {
        return copy([&](auto& a) {
            a.trickleBytes = bytes;
            a.trickleEveryMs = everyMs;
        });
    }
    ScriptedAnswer chunked() const {
        return copy([](auto& a) { a.unknownLength = true; });
    }
    ScriptedAnswer withHeader(const std::string& name, std::string value) const {
        return copy([&](auto& a) { a.headers[name] = std::move(value); });
    }

private:
    template <typename Fn>
    ScriptedAnswer copy(Fn change) const {
        ScriptedAnswer next = *this;
        change(next);
        return next;
    }
};

// A 200 answer with this body; chain withStatus, held, dropped... for the rest.
inline ScriptedAnswer reply(std::string body = {}) {
    ScriptedAnswer answer;
    answer.body = std::move(body);
    return answer;
}

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string query;                          // the raw text after '?', if any
    std::map<std::string, std::string> params;  // decoded query keys
};

class LoopbackServer {
public:
    // On a free port, or on the given one (a server "coming back" where clients expect it).
    explicit LoopbackServer(int port = 0);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" + path (path starts with '/').
    std::string url(const std::string& path) const;

    // Files under folder answer GET urlPrefix + relative path ("/files/" + "a/b.txt").
    void serveFolder(const std::string& urlPrefix, const std::string& folder);
    // A scripted answer for one exact path (the query is not part of it).
    void script(const std::string& path, ScriptedAnswer answer);
    // Lets held answers go.
    void release();

    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount(const std::string& path) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
    std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens while this object lives: connecting is refused.
class RefusingPort {
public:
    RefusingPort();
    // Holds a server's port (port() is 0 if it cannot) so that no other test's server takes it
    // while this one is away; the server can come back on it while it is held.
    explicit RefusingPort(int port);
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace engine::testing
