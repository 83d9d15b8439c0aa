#pragma once
#include <deque>
#include <functional>
#include <mutex>

namespace bc {

// Work handed to the game thread from any thread (worker replies, service notifications, the page).
// Runs in posting order at the next pump(); the root pumps once per tick.
class WorkQueue {
public:
    void post(std::function<void()> fn);
    // Runs what is queued now; what those calls post waits for the next pump.
    void pump();
    // Drops queued work (teardown).
    void clear();

private:
    std::mutex mu_;
    std::deque<std::function<void()>> queue_;
};

} // namespace bc
