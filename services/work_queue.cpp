/*
 * A mutex-guarded list of calls that any thread adds to and the pumping thread runs.
 */
#include "services/work_queue.h"

namespace bc {

void WorkQueue::post(std::function<void()> fn) {
    {
        std::lock_guard<std::mutex> lk(mu_);
        queue_.push_back(std::move(fn));
    }
    // Called after the lock is released, so the hook may use this queue.
    if (onPost_) onPost_();
}

bool WorkQueue::empty() {
    std::lock_guard<std::mutex> lk(mu_);
    return queue_.empty();
}

void WorkQueue::pump() {
    std::deque<std::function<void()>> now;
    {
        std::lock_guard<std::mutex> lk(mu_);
        // Taken in one swap so the calls run unlocked; one that posts would otherwise block on
        // mu_.
        now.swap(queue_);
    }
    for (auto& fn : now) fn();
}

void WorkQueue::clear() {
    std::deque<std::function<void()>> gone;  // freed after the lock: what it holds may post
    std::lock_guard<std::mutex> lk(mu_);
    gone.swap(queue_);
}

} // namespace bc
