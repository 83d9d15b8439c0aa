#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform_api.h"
#include "host/host.h"
#include "platform/memory_saves.h"

namespace bc {

class World;

// A host with no window and no sound, on a fake clock: tests, benchmarks and headless runs. Its
// saves are the backend given, else its own memory; its network is what setNetwork says (up at first).
class NullHost : public Host {
public:
    explicit NullHost(SaveBackend* saves = nullptr);
    ~NullHost() override;

    ManualClock& manualClock() { return clock_; }
    NullAudio& nullAudio() { return audio_; }
    MemorySaves& memory() { return memory_; }  // the saves when none was given
    // Every watch hears the new state (at once, on this thread).
    void setNetwork(bool up);
    bool networkUp() const { return up_; }

    std::vector<std::string> opened;  // what openUrl was asked to open
    std::string platform = "Linux";
    int ticks = 300;                  // what run() runs

    Clock& clock() override { return clock_; }
    AudioOut& audio() override { return audio_; }
    SaveBackend& saves() override { return *saves_; }
    NetTransport& net() override;
    bool openUrl(const std::string& url) override;
    std::string platformName() override { return platform; }
    // `ticks` ticks as fast as possible (see runHeadlessTicks).
    int run(World& world) override;

    struct Net;

private:
    ManualClock clock_;
    NullAudio audio_;
    MemorySaves memory_;
    SaveBackend* saves_;
    bool up_ = true;
    std::unique_ptr<Net> net_;
};

// Runs `ticks` ticks as fast as possible, the clock advancing 1000/30 ms before each (whole ms, the
// fraction carried by the world's tick count, so 30 ticks are exactly 1000 ms). Returns the ticks run.
int runHeadlessTicks(World& world, ManualClock& clock, int ticks);

} // namespace bc
