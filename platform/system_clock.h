#pragma once
#include <chrono>
#include <cstdint>

#include "engine/platform_api.h"

namespace bc {

// Wall time in ms since the epoch.
class SystemClock : public Clock {
public:
    int64_t nowMs() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

} // namespace bc
