/*
 * Keeps a visible record of each request and turns the test's scripted answers into callbacks that
 * run when the event queue is drained. Text fetches are folded into download handlers, so one path
 * carries both kinds. An id leads to its record and to a pending entry with the handlers, a weak
 * link to the owner and a live flag; neither is erased, so one request can be answered several
 * times. Whether a callback may run is decided at drain time, not when it is posted.
 */
#include "engine/net/fake_web_requests.h"

namespace engine {

RequestId FakeWebRequests::add(const std::string& url, bool isDownload, const LifeToken& owner,
                               DownloadHandlers handlers, const RequestOptions& options) {
    const RequestId id = nextId_++;
    requests_.push_back({id, url, isDownload, options, false, false});
    // The live flag is a shared bool because post() copies this entry into the queued task, and
    // that copy must still notice a later cancel.
    pending_[id] = {owner.watch(), std::make_shared<bool>(true), std::move(handlers)};
    return id;
}

RequestId FakeWebRequests::fetchText(const std::string& url, const LifeToken& owner,
                                     TextHandlers handlers, const RequestOptions& options) {
    DownloadHandlers asDownload;
    asDownload.done = std::move(handlers.done);
    asDownload.failed = std::move(handlers.failed);
    return add(url, false, owner, std::move(asDownload), options);
}

RequestId FakeWebRequests::download(const std::string& url, const LifeToken& owner,
                                    DownloadHandlers handlers, const RequestOptions& options) {
    return add(url, true, owner, std::move(handlers), options);
}

FakeWebRequests::Request* FakeWebRequests::find(RequestId id) {
    for (auto& r : requests_)
        if (r.id == id) return &r;
    return nullptr;
}

void FakeWebRequests::cancel(RequestId id) {
    if (Request* r = find(id)) r->cancelled = true;
    if (auto it = pending_.find(id); it != pending_.end()) *it->second.live = false;
}

std::size_t FakeWebRequests::activeCount() const {
    std::size_t n = 0;
    for (const auto& r : requests_) n += (!r.cancelled && !r.answered) ? 1 : 0;
    return n;
}

template <typename Fn>
void FakeWebRequests::post(RequestId id, Fn fn) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    queue_.post([pending = it->second, fn = std::move(fn)] {
        // Holding the locked pointer keeps the owner's bool alive for the whole callback.
        const auto alive = pending.owner.lock();
        if (alive && *alive && *pending.live) fn(pending.handlers);
    });
}

void FakeWebRequests::answer(RequestId id, const std::string& body) {
    // Marked at once, so activeCount() drops before the handler has run; progress() leaves the
    // mark alone.
    if (Request* r = find(id)) r->answered = true;
    post(id, [body](const DownloadHandlers& h) {
        if (h.done) h.done(body);
    });
}

void FakeWebRequests::progress(RequestId id, std::uint64_t loaded, std::uint64_t expected) {
    post(id, [loaded, expected](const DownloadHandlers& h) {
        if (h.progress) h.progress(loaded, expected);
    });
}

void FakeWebRequests::fail(RequestId id, RequestError error) {
    if (Request* r = find(id)) r->answered = true;
    post(id, [error](const DownloadHandlers& h) {
        if (h.failed) h.failed(error);
    });
}

}  // namespace engine
