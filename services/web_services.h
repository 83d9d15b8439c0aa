#pragma once
// The browser build's services: the desktop's local stand-ins, with a fetch probe and store links
// that open from inside the touch that asked for them.
#include <memory>

#include "services/desktop_services.h"

namespace bc {

// Asks the address with the browser's fetch (no-cors: any answer means reachable), then again every
// poll interval. The first result and every change reach the listener on the game thread.
class WebNetworkProbe : public NetworkProbe {
public:
    explicit WebNetworkProbe(std::string url, int pollMs = 15000, int timeoutMs = 5000);
    ~WebNetworkProbe() override;
    void start(std::function<void(bool)> onReport) override;
    struct State;

private:
    std::shared_ptr<State> st_;
    std::string url_;
    int pollMs_, timeoutMs_;
    int id_ = 0;
};

// A browser opens new pages only from inside a user's touch: the address goes to the page, which
// opens it when that touch ends.
class WebStorePages : public StorePages {
public:
    void open(const std::string& url) override;
    std::string manufacturer() override;
};

Services makeWebServices(std::shared_ptr<const Settings> settings);

} // namespace bc
