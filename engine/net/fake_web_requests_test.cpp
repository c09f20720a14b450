/*
 * Drives the fake with a real event queue and handlers that note what reached them. One test
 * checks what is recorded, then that answers wait for the drain; the other checks that a cancel or
 * a dead owner silences answers already queued. Both rely on drain() running the posted tasks on
 * the test's own thread, so plain local variables can collect the results.
 */
#include "engine/net/fake_web_requests.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FakeWebRequests, RecordsRequestsAndDeliversScriptedAnswersOnDrain) {
    EventQueue queue;
    FakeWebRequests web(queue);
    LifeToken owner;
    std::vector<std::string> seen;
    const RequestId text =
        web.fetchText("https://time.example/games/GetDate1.php?id=5", owner,
                      {[&](const std::string& b) { seen.push_back("text " + b); },
                       [&](const RequestError& e) { seen.push_back(e.message); }});
    DownloadHandlers handlers;
    handlers.progress = [&](std::uint64_t l, std::uint64_t e) {
        seen.push_back(std::to_string(l) + "/" + std::to_string(e));
    };
    handlers.failed = [&](const RequestError& e) { seen.push_back("failed " + e.message); };
    const RequestId bytes = web.download("https://cloud.example/Game2", owner, handlers);

    ASSERT_EQ(web.requests().size(), 2u);
    EXPECT_EQ(web.requests()[0].url, "https://time.example/games/GetDate1.php?id=5");
    EXPECT_TRUE(web.requests()[1].isDownload);
    EXPECT_EQ(web.activeCount(), 2u);

    web.progress(bytes, 10, 100);
    web.answer(text, "1700000000");
    web.fail(bytes, {"offline", 0});
    EXPECT_TRUE(seen.empty());
    queue.drain();
    // The order follows the posting calls, not the requests: the download was made second, yet its
    // progress comes first.
    EXPECT_EQ(seen, (std::vector<std::string>{"10/100", "text 1700000000", "failed offline"}));
    EXPECT_EQ(web.activeCount(), 0u);
}

TEST(FakeWebRequests, CancelledOrOrphanedRequestsDeliverNothing) {
    EventQueue queue;
    FakeWebRequests web(queue);
    int delivered = 0;
    LifeToken owner;
    const RequestId cancelled =
        web.fetchText("u", owner, {[&](const std::string&) { ++delivered; }, {}});
    auto gone = std::make_unique<LifeToken>();
    const RequestId orphan =
        web.fetchText("u", *gone, {[&](const std::string&) { ++delivered; }, {}});
    web.answer(cancelled, "a");
    // Cancelling after the answer was queued is the harder case: the task holds its own copy of
    // the entry and learns of the cancel through the shared flag.
    web.cancel(cancelled);
    web.answer(orphan, "b");
    // The owner dies between posting and draining, so the task's weak pointer no longer locks.
    gone.reset();
    queue.drain();
    EXPECT_EQ(delivered, 0);
    EXPECT_TRUE(web.requests()[0].cancelled);
}

}  // namespace
}  // namespace engine
