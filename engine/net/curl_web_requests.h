// WebRequests on libcurl's multi interface: http and https only (a redirect from https stays on
// https), certificates and host names verified, polled once per tick from the game thread.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/web_requests.h"

namespace engine {

// The protocols a redirect of a request for url may use: never from https down to http.
const char* redirectProtocolsFor(std::string_view url);

class CurlWebRequests : public WebRequests {
public:
    // userAgent: how requests name the application to servers (empty: curl's default).
    explicit CurlWebRequests(EventQueue& queue, std::string userAgent = {});
    ~CurlWebRequests() override;
    CurlWebRequests(const CurlWebRequests&) = delete;
    CurlWebRequests& operator=(const CurlWebRequests&) = delete;

    RequestId fetchText(const std::string& url, const LifeToken& owner, TextHandlers handlers,
                        const RequestOptions& options = {}) override;
    RequestId download(const std::string& url, const LifeToken& owner, DownloadHandlers handlers,
                       const RequestOptions& options = {}) override;
    void cancel(RequestId id) override;
    void poll() override;
    std::size_t activeCount() const override { return transfers_.size(); }
    // Blocks, moving the transfers on as their sockets wake, until none is open or `bound` has
    // passed (false then). For runs in virtual time: the game's clock waits for the answers
    // instead of racing them, so they arrive on the same tick however busy the machine is.
    bool waitForAnswers(std::chrono::milliseconds bound);

    struct Transfer;

private:
    RequestId start(const std::string& url, const LifeToken& owner, DownloadHandlers handlers,
                    const RequestOptions& options);
    void postProgress(Transfer& transfer, bool final);
    void finish(Transfer& transfer, int curlCode);
    void failStalled();
    void drop(RequestId id);

    EventQueue& queue_;
    std::string userAgent_;
    void* multi_ = nullptr;  // CURLM*, kept out of the header
    RequestId nextId_ = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    // Finished requests whose answers still wait in the queue, so that cancel can stop them too.
    std::map<RequestId, std::weak_ptr<bool>> answered_;
};

}  // namespace engine
