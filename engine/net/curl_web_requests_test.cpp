// CurlWebRequests against the loopback server: every answer a real server (or none) can give.
#include "engine/net/curl_web_requests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/net/testing/loopback_server.h"
#include "engine/storage/test_folder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// What one request's handlers reported. They write through a reference, so an Outcome must outlive
// any delivery that can still run.
struct Outcome {
    std::optional<std::string> body;
    std::optional<RequestError> error;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
    std::vector<std::string> order;  // "progress", "done", "failed" as they came
    bool finished() const { return body || error; }
};

class CurlWebRequestsTest : public ::testing::Test {
protected:
    // Polls like the game's tick would, with a bound so that a broken test ends.
    bool runUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < deadline) {
            web.poll();
            queue.drain();
            if (condition()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    // No open transfer is not enough: its answer may still be waiting in the queue, so both have
    // to be empty.
    bool runUntilIdle() {
        return runUntil([&] { return web.activeCount() == 0 && queue.empty(); });
    }

    TextHandlers textInto(Outcome& out) {
        return {[&out](const std::string& body) {
                    out.body = body;
                    out.order.push_back("done");
                },
                [&out](const RequestError& e) {
                    out.error = e;
                    out.order.push_back("failed");
                }};
    }
    DownloadHandlers downloadInto(Outcome& out) {
        // The two final handlers are shared with the text case, so both kinds of request are
        // recorded alike and only progress is added.
        TextHandlers text = textInto(out);
        return {[&out](std::uint64_t loaded, std::uint64_t expected) {
                    out.progress.emplace_back(loaded, expected);
                    out.order.push_back("progress");
                },
                text.done, text.failed};
    }

    // Declared before web, which keeps a reference to it; members are destroyed in reverse order,
    // so the queue outlives the requests.
    EventQueue queue;
    CurlWebRequests web{queue};
    testing::LoopbackServer server;
    LifeToken owner;
};

TEST_F(CurlWebRequestsTest, ATextFetchDeliversTheBodyAndSendsTheQuery) {
    // The answer is scripted for the bare path, while the request adds a query; the server must
    // match the path and still record the query.
    server.script("/games/GetDate1.php", testing::reply("1700000000"));
    Outcome out;
    web.fetchText(server.url("/games/GetDate1.php?id=1712345678901"), owner, textInto(out));
    ASSERT_TRUE(runUntil([&] { return out.finished(); }));
    EXPECT_EQ(out.body, "1700000000");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].params.at("id"), "1712345678901");
    EXPECT_EQ(server.requests()[0].query, "id=1712345678901");
}

TEST_F(CurlWebRequestsTest, AnswersWaitForTheNextDrain) {
    server.script("/a", testing::reply("x"));
    Outcome out;
    web.fetchText(server.url("/a"), owner, textInto(out));
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // Polls without draining until an answer is queued, which separates its arrival from its
    // delivery.
    while (queue.empty() && std::chrono::steady_clock::now() < deadline) {
        web.poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(out.finished()) << "nothing runs inside poll";
    queue.drain();
    EXPECT_EQ(out.body, "x");
}

TEST_F(CurlWebRequestsTest, ADownloadReportsProgressUpToTheWholeSize) {
    // 3145745 bytes, large enough to arrive in many writes and not a round number of blocks.
    const std::string bytes(3 * 1024 * 1024 + 17, 'q');
    server.script("/rezezudararez/assets/Game2.qpk",
                  testing::reply(bytes).withType("application/octet-stream"));
    Outcome out;
    web.download(server.url("/rezezudararez/assets/Game2.qpk"), owner, downloadInto(out));
    ASSERT_TRUE(runUntil([&] { return out.finished(); }));
    ASSERT_EQ(out.body.value_or("").size(), bytes.size());
    ASSERT_FALSE(out.progress.empty());
    for (std::size_t i = 0; i < out.progress.size(); ++i) {
        // The length is declared, so the expected size is the same in each notice. The loaded size
        // must strictly grow, because postProgress skips a size it has already reported.
        EXPECT_EQ(out.progress[i].second, bytes.size());
        if (i > 0) {
            EXPECT_GT(out.progress[i].first, out.progress[i - 1].first);
        }
    }
    EXPECT_EQ(out.progress.back().first, bytes.size()) << "the last notice says 100 %";
    // The final progress notice is posted before the body, and the queue has to keep that order.
    EXPECT_EQ(out.order.back(), "done");
}

TEST_F(CurlWebRequestsTest, AnAnswerWithoutLengthReportsZeroExpected) {
    // A chunked answer carries no Content-Length, so curl does not know the size and the handlers
    // get 0 for it.
    server.script("/chunked", testing::reply(std::string(100000, 'c')).chunked());
    Outcome out;
    web.download(server.url("/chunked"), owner, downloadInto(out));
    ASSERT_TRUE(runUntil([&] { return out.finished(); }));
    EXPECT_EQ(out.body.value_or("").size(), 100000u);
    ASSERT_FALSE(out.progress.empty());
    for (const auto& [loaded, expected] : out.progress) EXPECT_EQ(expected, 0u);
    EXPECT_EQ(out.progress.back().first, 100000u);
}

TEST_F(CurlWebRequestsTest, FilesAreServedFromAFolder) {
    const testing::TempFolder served;
    const std::string folder = served.path();
    std::filesystem::create_directories(folder + "/verxml");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // server reads it.
    std::ofstream(folder + "/verxml/v.xml") << "<v><New id=\"27\"/></v>";
    server.serveFolder("/", folder);
    Outcome out;
    // The query must not become part of the file name, yet the server still has to see it.
    web.fetchText(server.url("/verxml/v.xml?123"), owner, textInto(out));
    ASSERT_TRUE(runUntil([&] { return out.finished(); }));
    EXPECT_EQ(out.body, "<v><New id=\"27\"/></v>");
    EXPECT_EQ(server.requests()[0].query, "123");
}

struct FailureCase {
    const char* what;
    testing::ScriptedAnswer answer;
    // The status the error must carry: 0 when the transfer broke without a usable answer, and -1
    // when the request should succeed.
    int status;
};

TEST_F(CurlWebRequestsTest, NonSuccessStatusesAndCutAnswersAreErrors) {
    const FailureCase cases[] = {
        {"not found", testing::reply("missing").withStatus(404), 404},
        {"server error", testing::reply("oops").withStatus(500), 500},
        {"no content is not an error", testing::reply().withStatus(204), -1},
        {"redirect without target", testing::reply().withStatus(302), 302},
        {"connection dropped half-way", testing::reply(std::string(50000, 'd')).dropped(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The index in the table gives each case its own path, from /case-0 on, so the scripts do
        // not mix.
        const std::string path = "/case-" + std::to_string(&c - cases);
        server.script(path, c.answer);
        Outcome text, bytes;
        // Text and download share one way of ending, so each case is run through both at the same
        // time and must give the same result.
        web.fetchText(server.url(path), owner, textInto(text));
        web.download(server.url(path), owner, downloadInto(bytes));
        ASSERT_TRUE(runUntil([&] { return text.finished() && bytes.finished(); }));
        for (const Outcome* out : {&text, &bytes}) {
            // 204 lies within 200 to 299, so its empty body counts as a success. The 302 without a
            // target gives curl nothing to follow and is judged by its status.
            if (c.status < 0) {
                EXPECT_TRUE(out->body.has_value());
                continue;
            }
            ASSERT_TRUE(out->error.has_value());
            EXPECT_FALSE(out->body.has_value());
            EXPECT_EQ(out->error->status, c.status);
            EXPECT_NE(out->error->message, "");
            // Progress may come first, as with the half-sent body, but the failure must be the
            // last event and no partial body may be delivered.
            EXPECT_EQ(out->order.back(), "failed");
        }
    }
}

TEST_F(CurlWebRequestsTest, ARefusedConnectionIsAnError) {
    // A port where connections are refused, so there is no HTTP response and the error's status
    // stays 0.
    testing::RefusingPort nobody;
    Outcome out;
    web.fetchText("http://127.0.0.1:" + std::to_string(nobody.port()) + "/x", owner, textInto(out));
    ASSERT_TRUE(runUntil([&] { return out.finished(); }));
    ASSERT_TRUE(out.error.has_value());
    EXPECT_EQ(out.error->status, 0);
}

TEST_F(CurlWebRequestsTest, ASilentServerTimesOut) {
    server.script("/slow", testing::reply("late").held());
    Outcome out;
    RequestOptions quick;
    // The whole-request limit, enforced by curl. The words looked for below are curl's own; a
    // stall found by failStalled would read differently.
    quick.timeoutMs = 200;
    web.fetchText(server.url("/slow"), owner, textInto(out), quick);
    ASSERT_TRUE(runUntil([&] { return out.finished(); }));
    ASSERT_TRUE(out.error.has_value());
    EXPECT_NE(out.error->message.find("timed out"), std::string::npos) << out.error->message;
}

// What a run in virtual time does each tick: block until every transfer has its answer queued.
TEST_F(CurlWebRequestsTest, WaitingForAnswersEndsOnceEveryTransferHasAnswered) {
    testing::RefusingPort nobody;
    // The delay is longer than one sleep inside waitForAnswers, so the wait has to go round its
    // loop several times.
    server.script("/a", testing::reply("x").withDelay(300));
    server.script("/held", testing::reply("late").held());
    Outcome answered, refused, held;
    web.fetchText(server.url("/a"), owner, textInto(answered));
    web.fetchText("http://127.0.0.1:" + std::to_string(nobody.port()) + "/x", owner,
                  textInto(refused));
    // A refused connection counts as an answer too, so the wait ends with true although one of the
    // two requests failed.
    ASSERT_TRUE(web.waitForAnswers(60s));
    EXPECT_EQ(web.activeCount(), 0u);
    EXPECT_FALSE(answered.finished()) << "answers still wait for the next drain";
    queue.drain();
    EXPECT_EQ(answered.body, "x");
    EXPECT_TRUE(refused.error.has_value());

    web.fetchText(server.url("/held"), owner, textInto(held));
    // Reaching the bound does not cancel anything: the transfer remains open, and the second wait
    // below picks it up once the server lets go.
    EXPECT_FALSE(web.waitForAnswers(50ms)) << "a held answer is still open at the bound";
    EXPECT_EQ(web.activeCount(), 1u);
    server.release();
    ASSERT_TRUE(web.waitForAnswers(60s));
    queue.drain();
    EXPECT_EQ(held.body, "late");
}

TEST_F(CurlWebRequestsTest, ACancelledRequestDeliversNothing) {
    server.script("/held", testing::reply(std::string(10000, 'h')).held());
    Outcome out;
    const RequestId id = web.download(server.url("/held"), owner, downloadInto(out));
    // Waits until the request has reached the server, so the cancel meets a transfer that is
    // really under way.
    ASSERT_TRUE(runUntil([&] { return server.requestCount("/held") == 1; }));
    web.cancel(id);
    EXPECT_EQ(web.activeCount(), 0u);
    server.release();
    // Gives anything wrongly queued the chance to be delivered before the record is checked for
    // being empty.
    ASSERT_TRUE(runUntilIdle());
    EXPECT_TRUE(out.order.empty());
}

TEST_F(CurlWebRequestsTest, ACancelAfterTheAnswerArrivedStillDropsIt) {
    server.script("/a", testing::reply("x"));
    Outcome out;
    const RequestId id = web.fetchText(server.url("/a"), owner, textInto(out));
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // Polls without draining until the transfer has closed. Its answer is then only in the queue,
    // and cancel has to find it among the answered requests.
    while (web.activeCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        web.poll();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_FALSE(queue.empty());
    web.cancel(id);
    queue.drain();
    EXPECT_FALSE(out.finished());
}

TEST_F(CurlWebRequestsTest, ARequestWhoseOwnerHasGoneDeliversNothing) {
    server.script("/held", testing::reply("late").held());
    Outcome out;
    // Held by pointer so that it can end in the middle of the request, while the fixture's own
    // owner lives on.
    auto shortLived = std::make_unique<LifeToken>();
    web.download(server.url("/held"), *shortLived, downloadInto(out));
    ASSERT_TRUE(runUntil([&] { return server.requestCount("/held") == 1; }));
    // The owner's end does not stop the transfer: it still runs to completion and posts its
    // answer, and the check at delivery discards it.
    shortLived.reset();
    server.release();
    ASSERT_TRUE(runUntilIdle());
    EXPECT_TRUE(out.order.empty());
}

TEST_F(CurlWebRequestsTest, OnlyWebAddressesAreFetched) {
    // The file really exists, so a missing file cannot be the reason why the file addresses fail.
    const testing::TempFolder local;
    const std::string file = local.file("local.bin");
    std::ofstream(file, std::ios::binary) << "local";
    server.script("/to-file",
                  testing::reply().withStatus(302).withHeader("Location", "file://" + file));
    server.script("/to-web", testing::reply().withStatus(302).withHeader("Location", "/target"));
    server.script("/target", testing::reply("arrived"));
    // The other schemes point at the port of the running server, so a closed port cannot explain
    // their failure either.
    const std::string port = std::to_string(server.port());
    struct Case {
        const char* what;
        std::string url;
        bool fetched;
    };
    const Case cases[] = {
        {"a local file", "file://" + file, false},
        {"ftp", "ftp://127.0.0.1:" + port + "/x", false},
        {"dict", "dict://127.0.0.1:" + port + "/x", false},
        {"gopher", "gopher://127.0.0.1:" + port + "/x", false},
        {"a redirect to a local file", server.url("/to-file"), false},
        {"a redirect on the web", server.url("/to-web"), true},
    };
    // Sized in full beforehand, because the handlers keep references to the elements and a growing
    // vector would move them.
    std::vector<Outcome> outs(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        web.fetchText(cases[i].url, owner, textInto(outs[i]));
    ASSERT_TRUE(runUntil([&] {
        // The refused addresses must also finish, with an error, rather than leave their requests
        // open.
        return std::all_of(outs.begin(), outs.end(), [](const Outcome& o) { return o.finished(); });
    }));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        // Whether a body came is what matters here; the wording of the refusal is left open.
        EXPECT_EQ(outs[i].body.has_value(), cases[i].fetched);
        if (cases[i].fetched) {
            EXPECT_EQ(outs[i].body, "arrived");
        }
    }
}

TEST(RedirectProtocols, AnHttpsRequestIsNeverRedirectedToHttp) {
    EXPECT_STREQ(redirectProtocolsFor("https://cloud.example/a"), "https");
    // Schemes are compared without regard to case, so capitals must not loosen the rule.
    EXPECT_STREQ(redirectProtocolsFor("HTTPS://cloud.example/a"), "https");
    EXPECT_STREQ(redirectProtocolsFor("http://cloud.example/a"), "http,https");
    // Six characters are fewer than the eight of the full prefix, so the length test fails and
    // this does not count as https.
    EXPECT_STREQ(redirectProtocolsFor("https:"), "http,https");
}

// A slow line: only a stall ends the request, not how long the whole body takes.
TEST_F(CurlWebRequestsTest, ASlowSteadyAnswerFinishesAndAStalledOneFails) {
    const std::string bytes(60, 's');
    // 60 bytes in pieces of 10 leave five pauses of 250 ms, about 1250 ms in all: each pause is
    // well under the 1000 ms stall limit, but the whole takes longer than 700 ms.
    server.script("/steady", testing::reply(bytes).trickled(10, 250));
    // One pause of 3000 ms is three times the stall limit, so this answer fails after its first
    // half.
    server.script("/stalled", testing::reply(bytes).trickled(30, 3000));
    RequestOptions slowLine;
    // Zero turns off curl's limit on the whole time, leaving the stall check to end these two.
    slowLine.timeoutMs = 0;
    slowLine.stallMs = 1000;
    RequestOptions wholeLimit;  // what a whole-time limit shorter than the body does
    wholeLimit.timeoutMs = 700;
    Outcome steady, stalled, cut;
    web.download(server.url("/steady"), owner, downloadInto(steady), slowLine);
    web.download(server.url("/stalled"), owner, downloadInto(stalled), slowLine);
    // The same answer as the steady one, so the different limit alone explains why it is cut off.
    web.download(server.url("/steady"), owner, downloadInto(cut), wholeLimit);
    ASSERT_TRUE(
        runUntil([&] { return steady.finished() && stalled.finished() && cut.finished(); }));
    EXPECT_EQ(steady.body, bytes);
    EXPECT_GE(steady.progress.size(), 2u) << "the bytes came in pieces";
    ASSERT_TRUE(stalled.error.has_value());
    // The number is the request's own stallMs, and the wording shows that the stall check ended
    // it, not curl's timeout.
    EXPECT_EQ(stalled.error->message, "the server sent nothing for 1000 ms");
    // The 30 bytes that did arrive are not handed over as if they were the answer.
    EXPECT_EQ(stalled.body, std::nullopt);
    EXPECT_TRUE(cut.error.has_value());
}

TEST_F(CurlWebRequestsTest, ADeclaredLengthOverTheLimitIsRefusedBeforeTheBody) {
    // At 100 bytes every 3000 ms, passing 1000 bytes would take ten pauses, or 30 seconds. That is
    // beyond the 20 seconds of runUntil, so the test passes only if the declared length is enough
    // to refuse.
    server.script("/declared", testing::reply(std::string(5000, 'b')).trickled(100, 3000));
    Outcome out;
    RequestOptions small;
    small.maxBytes = 1000;
    web.fetchText(server.url("/declared"), owner, textInto(out), small);
    ASSERT_TRUE(runUntil([&] { return out.finished(); }));
    ASSERT_TRUE(out.error.has_value());
    EXPECT_NE(out.error->message.find("bigger than 1000"), std::string::npos);
}

TEST_F(CurlWebRequestsTest, AnAnswerOverTheLimitIsAnError) {
    // Sent without slowing, unlike the case above. A refusal by declared length and one by
    // received bytes give the same message, so either may be what stops it.
    server.script("/big", testing::reply(std::string(5000, 'b')));
    Outcome out;
    RequestOptions small;
    small.maxBytes = 1000;
    web.fetchText(server.url("/big"), owner, textInto(out), small);
    ASSERT_TRUE(runUntil([&] { return out.finished(); }));
    ASSERT_TRUE(out.error.has_value());
    EXPECT_NE(out.error->message.find("bigger than 1000"), std::string::npos);
}

}  // namespace
}  // namespace engine
