// Internal to engine/render: a few threads kept for the life of a painter, that run a batch of
// independent jobs (tiles of a frame, rasters, pictures) beside the calling thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    // `threads` counts the calling thread too; it is capped by the machine's cores.
    explicit WorkerPool(std::size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Calls job(0) ... job(count - 1) spread over the pool and this thread, and returns when all
    // have returned. Not re-entrant; one caller at a time.
    void run(std::size_t count, const std::function<void(std::size_t)>& job);
    std::size_t threads() const { return workers_.size() + 1; }

private:
    void serve();
    void take();

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t count_ = 0, next_ = 0, busy_ = 0;
    std::uint64_t batch_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
