/*
 * Checks when registered callbacks run, and when they must not, for a listener set, an event queue
 * and a guard tied to its owner's life. Callbacks append to a local vector or add to a local sum,
 * and the test compares that record with the expected one. They capture these locals by reference,
 * so they may run only within the test body.
 */
#include "engine/core/listeners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/event_queue.h"

namespace engine {
namespace {

// Each row: operations on one set, then the calls one dispatch of "click" makes.
TEST(ListenerSet, IdentityIsEventAndHandlerName) {
    struct Row {
        const char* name;
        std::vector<std::pair<char, std::string>> ops;  // '+' add, '-' remove, 'e' add to "other"
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {"added once", {{'+', "a"}}, {"a"}},
        {"added twice runs once", {{'+', "a"}, {'+', "a"}}, {"a"}},
        {"two names both run in order", {{'+', "a"}, {'+', "b"}}, {"a", "b"}},
        {"removed by name", {{'+', "a"}, {'+', "b"}, {'-', "a"}}, {"b"}},
        {"removing an unknown name is harmless", {{'-', "x"}, {'+', "a"}}, {"a"}},
        {"same name on another event is another listener", {{'e', "a"}, {'+', "a"}}, {"a"}},
        {"removed then added again", {{'+', "a"}, {'-', "a"}, {'+', "a"}}, {"a"}},
    };
    for (const auto& row : rows) {
        ListenerSet<> set;
        std::vector<std::string> calls;
        for (const auto& [op, name] : row.ops) {
            // A structured binding cannot be captured by a lambda before C++20, so the name is
            // copied into an ordinary variable first.
            const std::string n = name;
            if (op == '+') set.add("click", n, [&calls, n] { calls.push_back(n); });
            if (op == '-') set.remove("click", n);
            // The "other:" prefix exposes a mix-up between events: if dispatching "click" ran this
            // handler, calls would hold "other:a" as well as "a".
            if (op == 'e') set.add("other", n, [&calls, n] { calls.push_back("other:" + n); });
        }
        set.dispatch("click");
        EXPECT_EQ(calls, row.expected) << row.name;
    }
}

TEST(ListenerSet, ChangesDuringDispatch) {
    ListenerSet<> set;
    std::vector<std::string> calls;
    set.add("click", "first", [&] {
        calls.push_back("first");
        // "second" was registered before the dispatch began, so its absence from calls shows that
        // a removal takes effect within the running dispatch.
        set.remove("click", "second");                               // not called any more
        set.add("click", "late", [&] { calls.push_back("late"); });  // waits for the next one
    });
    set.add("click", "second", [&] { calls.push_back("second"); });
    set.dispatch("click");
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // "first" runs again here and adds "late" once more under the same name, yet "late" is still
    // called just once.
    set.dispatch("click");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(EventQueue, RunsInOrderAndDefersWhatIsPostedMeanwhile) {
    EventQueue q;
    std::vector<int> order;
    q.post([&] {
        order.push_back(1);
        // Posted while drain is running, so 3 must be missing after the first drain and appear
        // after the second.
        q.post([&] { order.push_back(3); });
    });
    q.post([&] { order.push_back(2); });
    q.drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    q.drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(LifeToken, AnswersToAnOwnerThatHasGoneAreDropped) {
    int calls = 0;
    std::function<void(int)> answer;
    {
        LifeToken owner;
        answer = owner.guard([&](int n) { calls += n; });
        answer(1);
    }
    // The owner is destroyed by now. If this answer still got through, calls would be 11 and not
    // 1.
    answer(10);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
