#pragma once
#include <functional>

namespace bc::services {

// Work handed to the game thread from any thread (worker replies, service notifications).
// Runs in posting order at the next pump(); the root pumps once per tick.
void post(std::function<void()> fn);
// Runs what is queued now; what those calls post waits for the next pump.
void pump();
// Drops queued work (tests, shutdown).
void clearQueue();

} // namespace bc::services
