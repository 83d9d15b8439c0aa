#pragma once
// The game's own stand-ins for the outside services, on the desktop and in the browser alike: no
// third-party SDK runs anywhere.
#include <memory>
#include <string>

#include "services/services.h"
#include "services/settings.h"

namespace bc {

class WorkQueue;

// No third-party advertising: initialise reports ready at the next pump, the splash and banner show
// nothing, a rewarded video completes at once. Every call is recorded.
class LocalAdService : public AdService {
public:
    explicit LocalAdService(const ServiceContext& ctx);
    std::string initialise(const std::string& appId) override;
    std::string showSplashAd(const std::string& appId, const std::string& placement) override;
    std::string showBannerAd(const std::string& appId, const std::string& placement) override;
    std::string preloadRewardedVideo(const std::string& appId, const std::string& placement) override;
    std::string showRewardedVideo(const std::string& appId, const std::string& placement) override;

private:
    World& world_;
    std::shared_ptr<WorkQueue> queue_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The exit request shows an in-game "Quit the game?" over everything; yes reports exitConfirmed.
class LocalGameServices : public GameServices {
public:
    explicit LocalGameServices(const ServiceContext& ctx);
    std::string startListening() override;
    std::string initialise(const std::string& gameId, const std::string& key) override;
    std::string requestExit() override;
    bool initialised() const { return !gameId_.empty(); }

private:
    World& world_;
    std::string gameId_, key_;  // kept for the service, never shown
};

// Usage tracking stays on the machine: the activation is counted, nothing is sent.
class LocalAnalytics : public AnalyticsService {
public:
    explicit LocalAnalytics(const ServiceContext& ctx);
    std::string startTracking() override;
    int activations() const { return activations_; }

private:
    World& world_;
    int activations_ = 0;
};

// Store links open through the host (the system browser; in a page, from inside the touch that asked,
// so no popup blocker stops them); the manufacturer text is the host's platform name.
class HostStorePages : public StorePages {
public:
    explicit HostStorePages(const ServiceContext& ctx);
    void open(const std::string& url) override;
    std::string manufacturer() override;

private:
    World& world_;
    Host& host_;
};

// The stand-ins, with the network probe over the host's transport.
Services makeLocalServices(const ServiceContext& ctx);

} // namespace bc
