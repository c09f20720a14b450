#include "engine/render/worker_threads.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {

void runOnThreads(std::size_t count, std::size_t threads,
                  const std::function<void(std::size_t)>& job) {
    const std::size_t hardware = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t workers = std::min({count, threads, hardware});
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) job(i);
    };
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < workers; ++i) helpers.emplace_back(work);
    work();
    for (std::thread& t : helpers) t.join();
}

}  // namespace engine
