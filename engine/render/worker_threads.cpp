/*
 * Spreads a batch of numbered jobs over kept threads and the caller. run() publishes the batch
 * under the mutex, wakes the workers and joins in through take(), where caller and workers claim
 * indexes from one shared counter. Workers sleep in serve() between batches.
 */
#include "engine/render/worker_threads.h"

#include <algorithm>

namespace engine {

WorkerPool::WorkerPool(std::size_t threads) {
    // hardware_concurrency() may return 0 when the count is unknown.
    const std::size_t hardware = std::max(1u, std::thread::hardware_concurrency());
    // The count includes the caller, so 4 threads on 8 cores start 3 workers; 0 starts none, and
    // run() then loops in the caller.
    const std::size_t n = std::clamp<std::size_t>(std::min(threads, hardware), 1, 64);
    for (std::size_t i = 1; i < n; ++i) workers_.emplace_back([this] { serve(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void WorkerPool::run(std::size_t count, const std::function<void(std::size_t)>& job) {
    if (count == 0) return;
    if (workers_.empty() || count == 1) {
        for (std::size_t i = 0; i < count; ++i) job(i);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = &job;
        count_ = count;
        next_ = 0;
        ++batch_;
    }
    wake_.notify_all();
    take();
    std::unique_lock<std::mutex> lock(mutex_);
    // Every job handed out must have returned before the batch (and `job`) goes away.
    done_.wait(lock, [&] { return next_ >= count_ && busy_ == 0; });
    job_ = nullptr;
}

// Takes jobs of the current batch until none is left.
void WorkerPool::take() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (job_ && next_ < count_) {
        // Claiming the index and raising busy_ under one lock keeps run() from seeing the batch
        // finished while this job is pending.
        const std::size_t i = next_++;
        const auto* job = job_;
        ++busy_;
        lock.unlock();
        (*job)(i);
        lock.lock();
        --busy_;
    }
    if (busy_ == 0) done_.notify_all();
}

void WorkerPool::serve() {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // A worker that wakes after the batch has ended finds job_ null and sleeps on.
            wake_.wait(lock, [&] { return stopping_ || (batch_ != seen && job_); });
            if (stopping_) return;
            seen = batch_;
        }
        take();
    }
}

}  // namespace engine
