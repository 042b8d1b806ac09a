/*
 * Callbacks gather in a vector guarded by a mutex, and draining swaps the whole vector out in one
 * step.
 */
#include "platform/outside/MainThreadQueue.h"

namespace ta {

void MainThreadQueue::post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(pending_);
    }
    // Runs with the mutex released, so work that calls post does not deadlock.
    for (auto& work : batch) work();
}

bool MainThreadQueue::empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.empty();
}

} // namespace ta
