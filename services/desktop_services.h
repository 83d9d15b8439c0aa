#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "services/services.h"
#include "services/settings.h"

namespace bc {

// No third-party advertising on the desktop: initialise reports ready at the next pump, the
// splash and banner show nothing, a rewarded video completes at once. Every call is recorded.
class DesktopAdService : public AdService {
public:
    std::string initialise(const std::string& appId) override;
    std::string showSplashAd(const std::string& appId, const std::string& placement) override;
    std::string showBannerAd(const std::string& appId, const std::string& placement) override;
    std::string preloadRewardedVideo(const std::string& appId, const std::string& placement) override;
    std::string showRewardedVideo(const std::string& appId, const std::string& placement) override;

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The exit request shows an in-game "Quit the game?" over everything; yes reports exitConfirmed.
class DesktopGameServices : public GameServices {
public:
    std::string startListening() override;
    std::string initialise(const std::string& gameId, const std::string& key) override;
    std::string requestExit() override;
    bool initialised() const { return !gameId_.empty(); }

private:
    std::string gameId_, key_;  // kept for the service, never shown
};

// Usage tracking stays on the machine: the activation is counted, nothing is sent.
class LocalAnalytics : public AnalyticsService {
public:
    std::string startTracking() override;
    int activations() const { return activations_; }

private:
    int activations_ = 0;
};

// Requests one address with libcurl on a worker thread (TLS verification on, short timeouts), then
// again every poll interval. The first result and every change reach the listener on the game thread.
class CurlNetworkProbe : public NetworkProbe {
public:
    explicit CurlNetworkProbe(std::string url, int pollMs = 15000, int timeoutMs = 5000);
    ~CurlNetworkProbe() override;
    void start(std::function<void(bool)> onReport) override;
    struct State;

private:
    std::shared_ptr<State> st_;
};
// Stops the probe worker (waits for a running request to give up); main calls it before exit.
void shutdownNetworkProbes();

// Opens the address in the system browser; the manufacturer text is SDL's platform name.
class SdlStorePages : public StorePages {
public:
    void open(const std::string& url) override;
    std::string manufacturer() override;
};

// Everything but the network probe, which each platform brings: the desktop's is CurlNetworkProbe.
Services makeLocalServices(std::shared_ptr<const Settings> settings);
Services makeDesktopServices(std::shared_ptr<const Settings> settings);

} // namespace bc
