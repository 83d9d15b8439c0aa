#pragma once
#include <functional>
#include <memory>
#include <string>

namespace bc {

class Clip;
class Host;
class World;
class WorkQueue;

// Outside services; the game's local stand-ins (desktop and browser) and the tests' recording doubles
// implement them. Every call is also recorded in the game's World call log as "Service.op".

class AdService {
public:
    virtual ~AdService() = default;
    virtual std::string initialise(const std::string& appId) = 0;
    virtual std::string showSplashAd(const std::string& appId, const std::string& placement) = 0;
    virtual std::string showBannerAd(const std::string& appId, const std::string& placement) = 0;
    virtual std::string preloadRewardedVideo(const std::string& appId, const std::string& placement) = 0;
    virtual std::string showRewardedVideo(const std::string& appId, const std::string& placement) = 0;
    // Notifications arrive on the game thread.
    std::function<void()> onAdReady;
    std::function<void()> onVideoCompleted;
};

class GameServices {
public:
    virtual ~GameServices() = default;
    virtual std::string startListening() = 0;
    virtual std::string initialise(const std::string& gameId, const std::string& key) = 0;
    virtual std::string requestExit() = 0;
    std::function<void()> onExitConfirmed;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual std::string startTracking() = 0;
};

// Reachability of one fixed address. The first report and every change after arrive on the game
// thread; a probe that is destroyed reports to no one.
class NetworkProbe {
public:
    virtual ~NetworkProbe() = default;
    virtual void start(std::function<void(bool available)> onReport) = 0;
};

class StorePages {
public:
    virtual ~StorePages() = default;
    virtual void open(const std::string& url) = 0;
    virtual std::string manufacturer() = 0;
};

struct Settings;

// What one game reaches of the outside world.
struct Services {
    std::shared_ptr<AdService> ads;
    std::shared_ptr<GameServices> games;
    std::shared_ptr<AnalyticsService> analytics;
    std::function<std::unique_ptr<NetworkProbe>()> makeProbe;
    std::shared_ptr<StorePages> stores;
    std::shared_ptr<const Settings> settings;
};

// What services are made for: one game's world (calls are recorded there; the exit question shows on
// its root), its work queue (notifications reach the game thread through it) and its host.
struct ServiceContext {
    World& world;
    std::shared_ptr<WorkQueue> queue;
    Host& host;
    std::shared_ptr<const Settings> settings;
};

} // namespace bc
