/*
 * Hands work between threads through one mutex-guarded queue.
 */
#include "services/game_thread.h"

#include <deque>
#include <mutex>

namespace bc::services {

namespace {
std::mutex g_mu;
std::deque<std::function<void()>> g_queue;
} // namespace

void post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lk(g_mu);
    g_queue.push_back(std::move(fn));
}

void pump() {
    std::deque<std::function<void()>> now;
    {
        std::lock_guard<std::mutex> lk(g_mu);
        // Taking the whole batch lets the calls run unlocked, so they can post() without
        // deadlocking.
        now.swap(g_queue);
    }
    for (auto& fn : now) fn();
}

void clearQueue() {
    // Declared before the lock, so dropped functions are destroyed after it is released.
    std::deque<std::function<void()>> gone;
    std::lock_guard<std::mutex> lk(g_mu);
    gone.swap(g_queue);
}

} // namespace bc::services
