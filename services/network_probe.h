#pragma once
#include <functional>
#include <memory>
#include <string>

#include "host/host.h"
#include "services/services.h"

namespace bc {

class WorkQueue;

// The network probe over the host's transport: the transport's answers come from any thread; the
// first and every change after reach the listener on the game thread, through the game's work queue.
class TransportProbe : public NetworkProbe {
public:
    TransportProbe(NetTransport& net, std::weak_ptr<WorkQueue> queue, std::string url, int pollMs = 15000,
                   int timeoutMs = 5000);
    ~TransportProbe() override;
    void start(std::function<void(bool)> onReport) override;
    struct State;

private:
    NetTransport& net_;
    std::weak_ptr<WorkQueue> queue_;
    std::string url_;
    int pollMs_, timeoutMs_;
    std::shared_ptr<State> st_;
    std::unique_ptr<NetTransport::Watch> watch_;
};

// Probes of the settings' address over the context's host, reporting through its work queue.
std::function<std::unique_ptr<NetworkProbe>()> transportProbes(const ServiceContext& ctx);

} // namespace bc
