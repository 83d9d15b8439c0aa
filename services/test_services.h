#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/services.h"

namespace bc {

class WorkQueue;

// Recording doubles for tests and the headless runner. Each records "Service.op" in its game's call
// log like the local ones, and keeps its own list of calls with their arguments.
struct CallRecord {
    std::string op;
    std::vector<std::string> args;
};

class RecordingAdService : public AdService {
public:
    explicit RecordingAdService(const ServiceContext& ctx);
    std::string initialise(const std::string& appId) override;
    std::string showSplashAd(const std::string& appId, const std::string& placement) override;
    std::string showBannerAd(const std::string& appId, const std::string& placement) override;
    std::string preloadRewardedVideo(const std::string& appId, const std::string& placement) override;
    std::string showRewardedVideo(const std::string& appId, const std::string& placement) override;
    bool autoReady = true;           // initialise reports adReady at the next pump
    bool autoVideoComplete = true;   // showRewardedVideo reports videoCompleted at the next pump
    void reportReady() { if (onAdReady) onAdReady(); }
    std::vector<CallRecord> calls;

private:
    void record(const std::string& op, std::vector<std::string> args);
    World& world_;
    std::shared_ptr<WorkQueue> queue_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class RecordingGameServices : public GameServices {
public:
    explicit RecordingGameServices(const ServiceContext& ctx) : world_(ctx.world) {}
    std::string startListening() override;
    std::string initialise(const std::string& gameId, const std::string& key) override;
    std::string requestExit() override;
    void confirmExit() { if (onExitConfirmed) onExitConfirmed(); }
    std::vector<CallRecord> calls;

private:
    World& world_;
};

class RecordingAnalytics : public AnalyticsService {
public:
    explicit RecordingAnalytics(const ServiceContext& ctx) : world_(ctx.world) {}
    std::string startTracking() override;
    std::vector<CallRecord> calls;

private:
    World& world_;
};

class RecordingStorePages : public StorePages {
public:
    explicit RecordingStorePages(const ServiceContext& ctx) : world_(ctx.world) {}
    void open(const std::string& url) override;
    std::string manufacturer() override { return manufacturerText; }
    std::string manufacturerText = "Linux";
    std::vector<std::string> opened;

private:
    World& world_;
};

// Recording doubles for everything, with the network probe over the host's transport (the null
// host's: what its setNetwork says).
Services makeTestServices(const ServiceContext& ctx);

} // namespace bc
