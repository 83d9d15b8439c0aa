/*
 * Turns a transport's repeated up or down answers into reports of change for one listener. start()
 * opens the watch; its callback may run on another thread, so it only posts to the work queue, and
 * the comparison with the last answer runs there, on the game thread. The callbacks share State
 * rather than the probe, so a report queued before destruction finds alive false and stops.
 */
#include "services/network_probe.h"

#include <algorithm>

#include "services/settings.h"
#include "services/work_queue.h"

namespace bc {

struct TransportProbe::State {
    bool alive = true;                   // game thread only
    std::function<void(bool)> onReport;  // game thread only
    // -1 differs from both 0 and 1, so the first answer gets through; up, up, down then reports
    // true and false.
    int last = -1;                       // game thread only
};

TransportProbe::TransportProbe(NetTransport& net, std::weak_ptr<WorkQueue> queue, std::string url, int pollMs,
                               int timeoutMs)
    : net_(net), queue_(std::move(queue)), url_(std::move(url)), pollMs_(std::max(100, pollMs)),
      timeoutMs_(std::max(100, timeoutMs)), st_(std::make_shared<State>()) {}

TransportProbe::~TransportProbe() {
    st_->alive = false;
    watch_.reset();  // no answer arrives from here on
}

void TransportProbe::start(std::function<void(bool)> onReport) {
    bool first = !st_->onReport;
    st_->onReport = std::move(onReport);
    // A later call only swaps the listener: the running watch and last stay, so the new listener
    // hears nothing until the answer changes.
    if (!first) return;
    std::shared_ptr<State> st = st_;
    std::weak_ptr<WorkQueue> queue = queue_;
    watch_ = net_.watch(url_, pollMs_, timeoutMs_, [st, queue](bool up) {
        auto q = queue.lock();
        if (!q) return;  // the game is gone
        q->post([st, up] {
            if (!st->alive || st->last == int(up)) return;
            st->last = int(up);
            if (st->onReport) st->onReport(up);
        });
    });
}

std::function<std::unique_ptr<NetworkProbe>()> transportProbes(const ServiceContext& ctx) {
    std::string url = ctx.settings ? ctx.settings->networkProbeAddress : std::string();
    // The factory keeps a bare host pointer, so the host must outlive each call to it.
    Host* host = &ctx.host;
    std::weak_ptr<WorkQueue> queue = ctx.queue;
    return [host, queue, url]() -> std::unique_ptr<NetworkProbe> {
        return std::make_unique<TransportProbe>(host->net(), queue, url);
    };
}

} // namespace bc
