/*
 * Runs HTTP transfers without blocking the caller in poll, and reports their results through an
 * event queue. A request becomes a heap-held record tied to a curl handle; each poll lets curl
 * move the open transfers on, posts progress, fails the stalled ones and then collects those curl
 * has ended. Handlers run when the queue is drained, and a flag for the owner and one for the
 * request are read at that moment. A request leaves the open map when its answer is posted, but
 * stays known by id until its queued tasks are gone, so a late cancel still works.
 */
#include "engine/net/curl_web_requests.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <vector>

namespace engine {

// Curl keeps raw pointers to this record and to its error buffer, so it must stay at one address
// until its easy handle is cleaned up.
struct CurlWebRequests::Transfer {
    RequestId id = 0;
    CURL* easy = nullptr;
    std::weak_ptr<bool> owner;
    std::shared_ptr<bool> live = std::make_shared<bool>(true);  // false once cancelled
    DownloadHandlers handlers;
    std::size_t maxBytes = 0;
    std::int64_t stallMs = 0;
    // Starts at creation, so time spent connecting or waiting for headers counts towards the stall
    // limit too.
    std::chrono::steady_clock::time_point lastBytesAt = std::chrono::steady_clock::now();
    std::string body;
    bool tooBig = false;
    // The size last reported; with notifiedOnce it stops a repeat, yet lets a first notice of 0
    // bytes through at the end.
    std::uint64_t notifiedLoaded = 0;
    bool notifiedOnce = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

CURLM* multi(void* handle) {
    return static_cast<CURLM*>(handle);
}

// Curl's write callback, run inside curl_multi_perform. The limit is inclusive: with maxBytes 1000
// and 900 held, a chunk of 100 is kept, while one of 200 is refused whole and ends the transfer.
std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<CurlWebRequests::Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.maxBytes) {
        transfer.tooBig = true;
        return 0;  // curl stops the transfer with a write error
    }
    transfer.body.append(data, bytes);
    if (bytes > 0) transfer.lastBytesAt = std::chrono::steady_clock::now();
    return bytes;
}

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A delivery that happens only while both the owner and the request are still wanted.
template <typename Fn>
EventQueue::Task guarded(const std::weak_ptr<bool>& owner, const std::shared_ptr<bool>& live,
                         Fn fn) {
    // The owner is held weakly so that a queued task does not prolong its life; the request flag
    // is held strongly because the transfer is usually gone by the time the task runs. Both are
    // tested on running, not on posting.
    return [owner, live, fn = std::move(fn)] {
        const auto alive = owner.lock();
        if (alive && *alive && *live) fn();
    };
}

}  // namespace

const char* redirectProtocolsFor(std::string_view url) {
    constexpr std::string_view kHttps = "https://";
    return url.size() >= kHttps.size() &&
                   ::strncasecmp(url.data(), kHttps.data(), kHttps.size()) == 0
               ? "https"
               : "http,https";
}

CurlWebRequests::CurlWebRequests(EventQueue& queue, std::string userAgent)
    : queue_(queue), userAgent_(std::move(userAgent)) {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
}

// The easy handles have to leave the multi handle before it is cleaned up. Tasks already queued
// hold their own copies and do not need this object.
CurlWebRequests::~CurlWebRequests() {
    while (!transfers_.empty()) drop(transfers_.begin()->first);
    curl_multi_cleanup(multi(multi_));
}

RequestId CurlWebRequests::fetchText(const std::string& url, const LifeToken& owner,
                                     TextHandlers handlers, const RequestOptions& options) {
    // The progress handler stays empty, which makes postProgress return at once for text fetches.
    DownloadHandlers asDownload;
    asDownload.done = std::move(handlers.done);
    asDownload.failed = std::move(handlers.failed);
    return start(url, owner, std::move(asDownload), options);
}

RequestId CurlWebRequests::download(const std::string& url, const LifeToken& owner,
                                    DownloadHandlers handlers, const RequestOptions& options) {
    return start(url, owner, std::move(handlers), options);
}

RequestId CurlWebRequests::start(const std::string& url, const LifeToken& owner,
                                 DownloadHandlers handlers, const RequestOptions& options) {
    // Moving the unique_ptr into the map later does not move the record, so the pointers given to
    // curl below stay valid.
    auto transfer = std::make_unique<Transfer>();
    transfer->id = nextId_++;
    transfer->owner = owner.watch();
    transfer->handlers = std::move(handlers);
    transfer->maxBytes = options.maxBytes;
    transfer->stallMs = options.stallMs;
    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    if (!easy) {
        // Even this failure goes through the queue, so the caller has its id before any handler
        // runs.
        auto failed = transfer->handlers.failed;
        queue_.post(guarded(transfer->owner, transfer->live, [failed] {
            if (failed) failed({"the request could not be made", 0});
        }));
        return transfer->id;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Only the web; a redirect may not lead anywhere else, nor from https down to http.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocolsFor(url));
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutMs));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeoutMs));
    // A declared length over the limit is refused before any of the body comes.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    if (!userAgent_.empty()) curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent_.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_multi_add_handle(multi(multi_), easy);
    const RequestId id = transfer->id;
    transfers_.emplace(id, std::move(transfer));
    return id;
}

// An id that is unknown or already delivered is ignored. For an open transfer the flag is cleared
// before the drop, since progress notices may already be queued and outlive the record.
void CurlWebRequests::cancel(RequestId id) {
    if (auto it = transfers_.find(id); it != transfers_.end()) {
        *it->second->live = false;
        drop(id);
    }
    if (auto it = answered_.find(id); it != answered_.end()) {
        if (auto live = it->second.lock()) *live = false;
        answered_.erase(it);
    }
}

// Ends a transfer without telling anyone; callers post the answer first if there is one. The
// handle is detached from the multi handle before it is freed.
void CurlWebRequests::drop(RequestId id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    if (it->second->easy) {
        curl_multi_remove_handle(multi(multi_), it->second->easy);
        curl_easy_cleanup(it->second->easy);
    }
    transfers_.erase(it);
}

// Skips a size already reported. Before the end 0 bytes are not worth a notice, but an empty
// successful answer still gets one final notice of 0.
void CurlWebRequests::postProgress(Transfer& transfer, bool final) {
    if (!transfer.handlers.progress) return;
    const std::uint64_t loaded = transfer.body.size();
    if (transfer.notifiedOnce && loaded == transfer.notifiedLoaded) return;
    if (!final && loaded == 0) return;
    curl_off_t length = -1;
    curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // Curl gives -1 when the length is unknown; handlers see that as 0.
    const std::uint64_t expected = length > 0 ? static_cast<std::uint64_t>(length) : 0;
    transfer.notifiedLoaded = loaded;
    transfer.notifiedOnce = true;
    queue_.post(guarded(
        transfer.owner, transfer.live,
        [progress = transfer.handlers.progress, loaded, expected] { progress(loaded, expected); }));
}

// Turns curl's result into one queued answer. The transfer must still be open, as its handle is
// asked for the status; the caller drops it afterwards.
void CurlWebRequests::finish(Transfer& transfer, int curlCode) {
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    RequestError error;
    // Tested first because a refusal by receive reaches here as a plain write error, whose text
    // would not mention the limit.
    if (transfer.tooBig || curlCode == CURLE_FILESIZE_EXCEEDED) {
        error.message = "the answer is bigger than " + std::to_string(transfer.maxBytes) + " bytes";
    } else if (curlCode != CURLE_OK) {
        error.message = transfer.errorText[0] ? transfer.errorText
                                              : curl_easy_strerror(static_cast<CURLcode>(curlCode));
    } else if (status < 200 || status > 299) {
        error = {"HTTP status " + std::to_string(status), static_cast<int>(status)};
    }
    // Each failure branch sets a message, so an empty one means success.
    if (error.message.empty()) {
        // Has to come before the body is moved out below, since it reads the body's size; it also
        // queues the last progress ahead of done.
        postProgress(transfer, true);
        queue_.post(guarded(transfer.owner, transfer.live,
                            [done = transfer.handlers.done, body = std::move(transfer.body)] {
                                if (done) done(body);
                            }));
    } else {
        queue_.post(
            guarded(transfer.owner, transfer.live, [failed = transfer.handlers.failed, error] {
                if (failed) failed(error);
            }));
    }
}

// curl's own low-speed check averages over seconds; a stall is simply no byte for so long.
void CurlWebRequests::failStalled() {
    const auto now = std::chrono::steady_clock::now();
    std::vector<RequestId> stalled;
    for (auto& [id, transfer] : transfers_) {
        if (transfer->stallMs <= 0 ||
            now - transfer->lastBytesAt < std::chrono::milliseconds(transfer->stallMs))
            continue;
        const RequestError error{
            "the server sent nothing for " + std::to_string(transfer->stallMs) + " ms", 0};
        queue_.post(
            guarded(transfer->owner, transfer->live, [failed = transfer->handlers.failed, error] {
                if (failed) failed(error);
            }));
        answered_[id] = transfer->live;
        // Dropping here would erase the map entry the loop stands on, so the ids are collected and
        // dropped after it.
        stalled.push_back(id);
    }
    for (const RequestId id : stalled) drop(id);
}

void CurlWebRequests::poll() {
    // An entry expires once the last queued task holding its flag has been destroyed; from then on
    // there is nothing left to cancel.
    std::erase_if(answered_, [](const auto& entry) { return entry.second.expired(); });
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi(multi_), &running);
    // Runs before the stall check and the finished messages, so bytes received in this poll are
    // reported ahead of the answer.
    for (auto& [id, transfer] : transfers_) postProgress(*transfer, false);
    failStalled();
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (!transfer) continue;
        // The result is read before the drop, because removing the handle invalidates the message.
        finish(*transfer, message->data.result);
        answered_[transfer->id] = transfer->live;
        drop(transfer->id);
    }
}

// Polls at least once, even with a bound of zero, and returns true at once if nothing is open.
// Answers are left in the queue for the caller to drain; transfers still open at the bound carry
// on in later polls.
bool CurlWebRequests::waitForAnswers(std::chrono::milliseconds bound) {
    // Short enough for the stall check, which reads the clock, to run while nothing wakes.
    constexpr std::chrono::milliseconds kLongestSleep{100};
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        poll();
        if (transfers_.empty()) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        curl_multi_poll(multi(multi_), nullptr, 0,
                        static_cast<int>(std::min(left, kLongestSleep).count()), nullptr);
    }
}

}  // namespace engine
