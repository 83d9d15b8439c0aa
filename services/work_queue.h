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
    // Runs after every post, on the posting thread (a host resting between ticks is woken). Set
    // before anything posts.
    void onPost(std::function<void()> fn) { onPost_ = std::move(fn); }
    bool empty();
    // Runs what is queued now; what those calls post waits for the next pump.
    void pump();
    // Drops queued work (teardown).
    void clear();

private:
    std::mutex mu_;
    std::deque<std::function<void()>> queue_;
    std::function<void()> onPost_;
};

} // namespace bc
