// FakeWebRequests: a WebRequests for unit tests of code that fetches things. It records each
// request, and the test answers it (text, progress, bytes or an error) through the event queue.
#pragma once

#include <map>
#include <vector>

#include "engine/net/web_requests.h"

namespace engine {

class FakeWebRequests : public WebRequests {
public:
    struct Request {
        RequestId id = 0;
        std::string url;
        bool isDownload = false;
        RequestOptions options;
        bool cancelled = false;
        bool answered = false;
    };

    explicit FakeWebRequests(EventQueue& queue) : queue_(queue) {}

    RequestId fetchText(const std::string& url, const LifeToken& owner, TextHandlers handlers,
                        const RequestOptions& options = {}) override;
    RequestId download(const std::string& url, const LifeToken& owner, DownloadHandlers handlers,
                       const RequestOptions& options = {}) override;
    void cancel(RequestId id) override;
    void poll() override {}
    std::size_t activeCount() const override;

    const std::vector<Request>& requests() const { return requests_; }
    const Request* last() const { return requests_.empty() ? nullptr : &requests_.back(); }

    // Answers queued for the next drain, as the real thing would deliver them.
    void answer(RequestId id, const std::string& body);
    void progress(RequestId id, std::uint64_t loaded, std::uint64_t expected);
    void fail(RequestId id, RequestError error);

private:
    struct Pending {
        std::weak_ptr<bool> owner;
        std::shared_ptr<bool> live;
        DownloadHandlers handlers;
    };
    Request* find(RequestId id);
    RequestId add(const std::string& url, bool isDownload, const LifeToken& owner,
                  DownloadHandlers handlers, const RequestOptions& options);
    template <typename Fn>
    void post(RequestId id, Fn fn);

    EventQueue& queue_;
    RequestId nextId_ = 1;
    std::vector<Request> requests_;
    std::map<RequestId, Pending> pending_;
};

}  // namespace engine
