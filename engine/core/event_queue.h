// EventQueue: answers from the network and the device services wait here and are handled at the
// start of the next tick, on the one game thread, in the order they were posted.
#pragma once

#include <deque>
#include <functional>
#include <memory>

namespace engine {

class EventQueue {
public:
    using Task = std::function<void()>;

    void post(Task task) { tasks_.push_back(std::move(task)); }

    // Runs what was queued before the call; tasks posted meanwhile wait for the next drain.
    void drain() {
        std::deque<Task> batch;
        batch.swap(tasks_);
        for (auto& task : batch) task();
    }

    bool empty() const { return tasks_.empty(); }

private:
    std::deque<Task> tasks_;
};

// Owner lifetime for queued answers: a callback bound to a token whose owner has gone is dropped.
class LifeToken {
public:
    LifeToken() : alive_(std::make_shared<bool>(true)) {}
    ~LifeToken() { *alive_ = false; }
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    std::weak_ptr<bool> watch() const { return alive_; }

    // Wraps fn so that it does nothing once this token is destroyed.
    template <typename Fn>
    auto guard(Fn fn) const {
        return [watch = watch(), fn = std::move(fn)](auto&&... args) {
            if (auto alive = watch.lock(); alive && *alive)
                fn(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
