// WebRequests: text fetches and byte downloads with progress, answered on the game thread.
// Answers wait in an EventQueue; a request whose owner has gone, or that was cancelled, says
// nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/event_queue.h"

namespace engine {

using RequestId = std::uint64_t;  // 0 is never a request

struct RequestOptions {
    std::int64_t timeoutMs = 30000;         // the whole request; 0 for no limit
    std::int64_t connectTimeoutMs = 10000;  // reaching the server
    std::int64_t stallMs = 0;  // no byte of the answer for this long ends it; 0 for no limit
    std::size_t maxBytes = 64 * 1024 * 1024;  // a longer answer fails, cut off while it comes
};

struct RequestError {
    std::string message;  // one line for the debug output
    int status = 0;       // the HTTP status when the server answered with a non-2xx one, else 0
};

struct TextHandlers {
    std::function<void(const std::string& body)> done;
    std::function<void(const RequestError&)> failed;
};

struct DownloadHandlers {
    // Bytes received so far and bytes expected (0 when the server did not say).
    std::function<void(std::uint64_t loaded, std::uint64_t expected)> progress;
    std::function<void(const std::string& bytes)> done;
    std::function<void(const RequestError&)> failed;
};

class WebRequests {
public:
    virtual ~WebRequests() = default;

    // GET a text. Exactly one of done or failed follows, unless cancelled or the owner has gone.
    virtual RequestId fetchText(const std::string& url, const LifeToken& owner,
                                TextHandlers handlers, const RequestOptions& options = {}) = 0;
    // GET bytes with progress notices, then done or failed.
    virtual RequestId download(const std::string& url, const LifeToken& owner,
                               DownloadHandlers handlers, const RequestOptions& options = {}) = 0;
    // Stops the request; nothing more is delivered for it, not even what is already queued.
    virtual void cancel(RequestId id) = 0;
    // Moves every transfer on without blocking; called once per tick.
    virtual void poll() = 0;
    virtual std::size_t activeCount() const = 0;
};

}  // namespace engine
