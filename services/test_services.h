#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/desktop_services.h"
#include "services/services.h"

namespace bc {

// Recording doubles for tests and the headless runner. Each records "Service.op" in the World's
// call log like the desktop ones, and keeps its own list of calls with their arguments.
struct CallRecord {
    std::string op;
    std::vector<std::string> args;
};

class RecordingAdService : public AdService {
public:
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
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class RecordingGameServices : public GameServices {
public:
    std::string startListening() override;
    std::string initialise(const std::string& gameId, const std::string& key) override;
    std::string requestExit() override;
    void confirmExit() { if (onExitConfirmed) onExitConfirmed(); }
    std::vector<CallRecord> calls;
};

class RecordingAnalytics : public AnalyticsService {
public:
    std::string startTracking() override;
    std::vector<CallRecord> calls;
};

// The network seen by every FakeNetworkProbe: reports follow set() (up at start).
class FakeNetwork {
public:
    static void set(bool up);
    static bool up();
    static void reset();  // up, and forget the probes
};

class FakeNetworkProbe : public NetworkProbe {
public:
    FakeNetworkProbe();
    ~FakeNetworkProbe() override;
    void start(std::function<void(bool)> onReport) override;
    struct State;

private:
    std::shared_ptr<State> st_;
};

class RecordingStorePages : public StorePages {
public:
    void open(const std::string& url) override;
    std::string manufacturer() override { return manufacturerText; }
    std::string manufacturerText = "Linux";
    std::vector<std::string> opened;
};

// Recording doubles for everything, with the settings given.
Services makeTestServices(std::shared_ptr<const Settings> settings);

} // namespace bc
