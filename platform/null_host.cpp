/*
 * Runs a world without a window by moving a manual clock and calling its ticks in a plain loop.
 * Network changes go from setNetwork through Net to the reports of the living watches, on the
 * caller's thread.
 */
#include "platform/null_host.h"

#include <algorithm>
#include <functional>

#include "engine/world.h"

namespace bc {

// The fake network: every watch hears each change, and the state at the moment it starts.
struct NullHost::Net : NetTransport {
    struct Listener {
        std::function<void(bool)> report;
    };
    struct OneWatch : Watch {
        std::shared_ptr<Listener> l;
        // Someone may still hold the listener, as tell() does during a report; clearing the
        // function keeps a dropped watch silent.
        ~OneWatch() override { l->report = nullptr; }
    };
    NullHost& host;
    // Weak, so the watch alone keeps its listener alive; expired ones are swept out by the next
    // tell().
    std::vector<std::weak_ptr<Listener>> listeners;
    explicit Net(NullHost& h) : host(h) {}

    std::unique_ptr<Watch> watch(const std::string&, int, int, std::function<void(bool)> report) override {
        auto w = std::make_unique<OneWatch>();
        w->l = std::make_shared<Listener>(Listener{std::move(report)});
        listeners.push_back(w->l);
        // The first report comes before the caller has the watch in hand.
        w->l->report(host.up_);
        return w;
    }
    void tell(bool up) {
        listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [](auto& w) { return w.expired(); }),
                        listeners.end());
        auto now = listeners;  // a report may start or drop watches
        for (auto& w : now)
            if (auto l = w.lock(); l && l->report) l->report(up);
    }
};

NullHost::NullHost(SaveBackend* saves) : saves_(saves ? saves : &memory_), net_(std::make_unique<Net>(*this)) {}

NullHost::~NullHost() = default;

NetTransport& NullHost::net() { return *net_; }

void NullHost::setNetwork(bool up) {
    up_ = up;
    net_->tell(up);
}

bool NullHost::openUrl(const std::string& url) {
    opened.push_back(url);
    return true;
}

int NullHost::run(World& world) { return runHeadlessTicks(world, clock_, ticks) == ticks ? 0 : 1; }

int runHeadlessTicks(World& world, ManualClock& clock, int ticks) {
    for (int i = 0; i < ticks; ++i) {
        int64_t t = int64_t(world.tickCount());
        // The difference of two rounded-down times: from tick 0 the steps are 33, 33 and 34 ms,
        // 100 ms for three ticks, with no drift.
        clock.now += (t + 1) * 1000 / World::kTickRate - t * 1000 / World::kTickRate;
        world.tick();
    }
    return ticks;
}

} // namespace bc
