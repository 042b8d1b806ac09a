// Hands work from any thread to the main thread: outside services call back on threads of their
// own, and the game only ever acts on those calls when the main thread drains the queue.
#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace ta {

class MainThreadQueue {
public:
    // Safe from any thread.
    void post(std::function<void()> work);
    // Main thread only: runs what was posted before this call, in posting order. Work posted
    // while draining waits for the next drain.
    void drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

} // namespace ta
